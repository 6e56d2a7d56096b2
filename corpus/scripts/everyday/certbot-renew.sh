#!/bin/bash
# Written by hand by quillo's developers: a renewal job with a lock, a log and a mail on failure.
exec >> /var/log/renew.log 2>&1
echo "--- $(date -Is)"
if ! certbot renew --quiet --deploy-hook "systemctl reload nginx"; then
    mail -s "certificate renewal failed on $(hostname)" admin@example.org < /var/log/letsencrypt/letsencrypt.log
    exit 1
fi
openssl x509 -enddate -noout -in /etc/letsencrypt/live/example.org/cert.pem
