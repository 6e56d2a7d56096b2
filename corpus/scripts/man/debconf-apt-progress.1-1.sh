# debconf-apt-progress(1), package debconf: made by tools/corpus/extract
case $1 in
  '')
    eval "$(debconf-apt-progress --config)"
    "$0" debconf
    ;;
  debconf)
    . /usr/share/debconf/confmodule
    debconf-apt-progress --start
    debconf-apt-progress --from 0 --to 45 -- apt-get -y install gnome
    debconf-apt-progress --from 45 --to 90 -- apt-get -y install kde
    debconf-apt-progress --from 90 --to 100 -- apt-get -y install xfce4
    debconf-apt-progress --stop
    ;;
esac
