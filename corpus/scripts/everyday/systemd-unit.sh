#!/bin/bash
# Written by hand by quillo's developers: a service file written with a here-document, then enabled.
sudo tee /etc/systemd/system/myapp.service > /dev/null <<EOF2
[Unit]
Description=My application
After=network-online.target

[Service]
User=$USER
WorkingDirectory=$HOME/myapp
ExecStart=/usr/bin/python3 -m http.server 8000 --bind 127.0.0.1
Restart=on-failure

[Install]
WantedBy=multi-user.target
EOF2
sudo systemctl daemon-reload
sudo systemctl enable --now myapp.service
systemctl status myapp.service --no-pager
journalctl -u myapp.service -n 20 --no-pager
