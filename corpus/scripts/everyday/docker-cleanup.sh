#!/bin/bash
# Written by hand by quillo's developers: docker housekeeping with pipes, tests and a loop.
docker ps -aq -f status=exited | xargs -r docker rm
docker image prune -f
if [ -n "$(docker volume ls -qf dangling=true)" ]; then
    docker volume ls -qf dangling=true | xargs docker volume rm
fi
for c in $(docker ps --format '{{.Names}}'); do
    printf '%-20s %s\n' "$c" "$(docker inspect -f '{{.State.Health.Status}}' "$c" 2>/dev/null || echo none)"
done
docker system df
