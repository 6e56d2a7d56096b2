#!/bin/bash
# Written by hand by quillo's developers: database dumps, compression, a here-document to psql.
set -o pipefail
day=$(date +%F)
mkdir -p ~/backups
pg_dump -U app -h localhost appdb | gzip -9 > ~/backups/appdb-"$day".sql.gz
mysqldump --single-transaction -u root shop | xz > ~/backups/shop-"$day".sql.xz
psql -U app -d appdb <<SQL
DELETE FROM sessions WHERE expires < now();
VACUUM ANALYZE sessions;
SQL
ls -1t ~/backups/appdb-*.sql.gz | tail -n +8 | xargs -r rm --
