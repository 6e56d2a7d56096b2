#!/bin/bash
# Written by hand by quillo's developers: here-documents with quoted and unquoted delimiters,
# and the commands that follow them.
sudo tee /etc/nginx/sites-available/site > /dev/null <<EOF2
server {
    listen 80;
    server_name $DOMAIN;
    root /var/www/site;
}
EOF2
cat > run.sh <<'END'
#!/bin/sh
echo "$HOME is not expanded here"
END
chmod +x run.sh
sudo ln -sf /etc/nginx/sites-available/site /etc/nginx/sites-enabled/site
sudo nginx -t && sudo systemctl reload nginx
