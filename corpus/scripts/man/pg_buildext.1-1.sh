# pg_buildext(1), package postgresql-common: made by tools/corpus/extract
for v in $(pg_buildext installed-versions); do
        test -L build-$v/sql || ln -s ../sql build-$v/
        test -L build-$v/expected || ln -s ../expected build-$v/
        pg_buildext installcheck-$v build-$v
done
