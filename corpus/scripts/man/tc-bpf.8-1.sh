# tc-bpf(8), package iproute2: made by tools/corpus/extract
{
        return -1;
}
