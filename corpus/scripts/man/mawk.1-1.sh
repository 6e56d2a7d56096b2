# mawk(1), package mawk: made by tools/corpus/extract
{ j-- ; A[j+1] = A[j] }
A[j] = hold
}
