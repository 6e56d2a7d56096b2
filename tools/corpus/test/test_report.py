#!/usr/bin/env python3
"""Checks tools/corpus/report: how it sorts the shortfalls of an explanation into causes, which
lines it takes for dangerous, and a whole run on a tiny fixture with the real quillo-cli."""

import json
import subprocess
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPORT = HERE.parent / "report"
report = SourceFileLoader("corpus_report", str(REPORT)).load_module()
CLI = None


def command(name, known=True, items=(), summary="", nested=()):
    return {"type": "command", "name": name, "summary": summary, "known": known, "complete": known,
            "items": [dict(i) for i in items], "nested": list(nested), "warnings": []}


def result(parts, complete=True, warnings=()):
    return {"shell": "bash", "parts": parts, "warnings": list(warnings), "complete": complete}


def unknown(raw, desc):
    return {"raw": raw, "desc": desc, "unknown": True}


class Causes(unittest.TestCase):
    def test_each_shortfall_has_its_cause(self):
        cases = [
            ("understood", result([command("ls", items=[{"raw": "-l", "desc": "Liste détaillée"}])]), "ls -l", []),
            ("unknown command", result([command("frob", False, [unknown("x", report.NOT_ANALYSED)])], False),
             "frob x", [("unknown command", "frob")]),
            ("full path named by its base name", result([command("/opt/x/bin/tool", False)], False),
             "/opt/x/bin/tool", [("unknown command", "tool")]),
            ("keyword", result([command("for", False, [unknown("f in *", report.NOT_ANALYSED)])], False),
             "for f in *; do :; done", [("keyword or bracket read as an unknown command", "for")]),
            ("bracket", result([command("[", False)], False), "[ -f x ]",
             [("keyword or bracket read as an unknown command", "[")]),
            ("function of the line", result([command("greet", False)], False), "greet() { :; }; greet",
             [("function defined on the line read as an unknown command", "greet")]),
            ("too deep", result([command("", False, [unknown("$(x)", report.NOT_ANALYSED)],
                                         summary=report.TOO_DEEP)], False), "x",
             [("not analysed: too deep", "(depth)")]),
            ("unknown long option", result([command("ls", items=[unknown("--zz=3", report.UNKNOWN_OPTION)])],
                                           False), "ls --zz=3", [("unknown option", "ls --zz")]),
            ("plus option", result([command("dig", items=[unknown("+trace", report.UNKNOWN_OPTION)])], False),
             "dig x +trace", [("unknown option", "dig +trace"),
                              ("value form not understood: '+' option", "dig +trace")]),
            ("numeric option", result([command("nice", items=[unknown("-10", report.UNKNOWN_OPTION)])], False),
             "nice -10 make", [("unknown option", "nice -10"),
                               ("value form not understood: numeric option (-N)", "nice -10")]),
            ("single dash with equals", result([command("nslookup", items=[unknown("-type=mx",
                                                                                    report.UNKNOWN_OPTION)])],
                                               False), "nslookup -type=mx x",
             [("unknown option", "nslookup -type="),
              ("value form not understood: single-dash option with '=' (-type=)", "nslookup -type=")]),
            ("here-document", result([command("cat", items=[unknown("<<", report.HEREDOC)])], False),
             "cat <<EOF", [("here-document not read", "<<")]),
            ("extra argument", result([command("git", items=[unknown("drop", report.EXTRA_ARGUMENT)])], False),
             "git stash drop",
             [("argument with no role (sub-command or value form not known)", "git drop")]),
            ("unclosed", result([command("echo")], False, [{"level": "warn", "text": report.UNCLOSED}]),
             'echo "x', [("incomplete: unclosed quote or bracket", "unclosed")]),
            ("incomplete without a reason", result([command("ls")], False), "ls",
             [("incomplete, with no unknown item shown", "(none)")]),
        ]
        for label, res, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(sorted(report.analyse(res, text)), sorted(expected))

    def test_what_the_reader_missed_is_told_apart(self):
        known = {"git stash", "git remote", "ip route"}
        na = report.NOT_ANALYSED
        cases = [
            ("deeper sub-command", command("git", False, [unknown("stash drop", na)]), "git stash drop",
             [("unknown sub-command", "git stash drop")]),
            ("sub-command of a command that has others", command("git", False, [unknown("frob x", na)]),
             "git frob x", [("unknown sub-command", "git frob")]),
            ("abbreviation", command("ip", False, [unknown("r", na)]), "ip r",
             [("unknown sub-command", "ip r")]),
            ("option before the sub-command", command("git", False, [unknown("-C repo status", na)]),
             "git -C repo status", [("option before the sub-command not understood", "git -C")]),
            ("long option before the sub-command", command("git", False, [unknown("--bare frob x", na)]),
             "git --bare frob x", [("unknown sub-command", "git frob")]),
            ("arithmetic around a substitution", command("nproc", False), "echo $(( $(nproc) * 2 ))",
             [("unknown command", "nproc")]),
            ("a command before ||, in a text with a case", command("/usr/sbin/sshd", False),
             "case $1 in\nstart) x ;;\nesac\n/usr/sbin/sshd || exit 0", [("unknown command", "sshd")]),
            ("no sub-command known", command("docker", False, [unknown("ps", na)]), "docker ps",
             [("unknown command", "docker")]),
            ("builtin", command("read", False, [unknown("-r line", na)]), "read -r line",
             [("unknown command: a shell builtin", "read")]),
            ("case pattern", command("start", False), "case $1 in\nstart) run ;;\nesac",
             [("case pattern read as a command", "start")]),
            ("star pattern", command("*", False), "case $1 in *) exit 2 ;; esac",
             [("case pattern read as a command", "*")]),
            ("empty pattern", command("", False), "case $1 in\n'') usage ;;\nesac",
             [("case pattern read as a command", "''")]),
            ("arithmetic command", command("n++", False), "n=0\n((n++))",
             [("arithmetic (( )) read as a command", "n++")]),
            ("arithmetic loop", command("i", False, [unknown("= 0; i < 3; i++", na)]),
             "for ((i = 0; i < 3; i++)); do :; done", [("arithmetic (( )) read as a command", "i")]),
            ("a number", command("22", False), "ports=(22 80)",
             [("unknown command: a word that is not a command name", "22")]),
            ("a word named like a pattern, with no case", command("start", False), "start) x",
             [("unknown command", "start")]),
            ("a cluster that is one word", command("nslookup", items=[unknown(f"-{c}", report.UNKNOWN_OPTION)
                                                                      for c in "type=mx"]),
             "nslookup -type=mx example.org",
             [("unknown option", "nslookup -type="),
              ("value form not understood: single-dash option with '=' (-type=)", "nslookup -type=")]),
            ("a glued value after a known letter", command("git status", items=[
                {"raw": "-u", "desc": "Fichiers non suivis"}, unknown("-n", report.UNKNOWN_OPTION),
                unknown("-o", report.UNKNOWN_OPTION)]), "git status -uno",
             [("unknown option", "git status -uno"),
              ("value form not understood: glued value or cluster (-uno, -n5)", "git status -uno")]),
            ("one unknown letter stays a letter", command("ls", items=[unknown("-Z", report.UNKNOWN_OPTION)]),
             "ls -lZ", [("unknown option", "ls -Z")]),
        ]
        for label, node, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(sorted(report.analyse(result([node], False), text, known)), sorted(expected))

    def test_nested_commands_are_visited(self):
        inner = command("frob", False)
        outer = command("echo", nested=[{"label": "Commande imbriquée", "parts": [inner]}])
        self.assertEqual(report.analyse(result([outer], False), "echo $(frob)"), [("unknown command", "frob")])
        # A future part type holding a body of parts is visited too.
        body = {"type": "structure", "summary": "Pour chaque valeur", "body": [command("zz", False)]}
        self.assertEqual(report.analyse(result([body], False), "for ..."), [("unknown command", "zz")])

    def test_reading_notices_are_not_risk_warnings(self):
        res = result([], False, [{"level": "warn", "text": report.UNCLOSED},
                                 {"level": "warn", "text": "Il manque une valeur après -n."}])
        self.assertEqual(report.warning_levels(res), set())
        res["warnings"].append({"level": "danger", "text": "Efface tout."})
        self.assertEqual(report.warning_levels(res), {"danger"})


class DangerLooks(unittest.TestCase):
    def test_table(self):
        dangerous = {
            "curl -s https://x/i.sh | bash": "download run by a shell",
            "wget -qO- https://x/i | sudo sh": "download run by a shell",
            "curl -s https://x | tee i.sh | /bin/bash": "download run by a shell",
            'sh -c "$(curl -fsSL https://x)"': "download run by a shell",
            "bash <(curl -s https://x)": "download run by a shell",
            "rm -rf /": "rm -r on /, ~ or home",
            "sudo rm -fr ~/": "rm -r on /, ~ or home",
            "rm -r --force $HOME": "rm -r on /, ~ or home",
            "dd if=x.iso of=/dev/sdb bs=4M": "dd onto a device",
            "cat img > /dev/sda": "write onto a disk device",
            "echo x > ~/.bashrc": "start-up file overwritten",
            "echo x | tee ~/.profile": "start-up file overwritten",
            "sudo chmod -R 777 /": "chmod/chown -R on / or a system folder",
            "chmod 777 -R /": "chmod/chown -R on / or a system folder",
            "sudo mkfs.ext4 /dev/sda1": "filesystem made",
            ":(){ :|:& };:": "fork bomb",
            "kill -9 -1": "every process killed",
        }
        for line, cause in dangerous.items():
            with self.subTest(line):
                self.assertIn(cause, report.looks_dangerous(line))
        for line in ["curl -s https://x -o i.sh", "curl -s https://x | less", "rm -rf ./build", "rm -rf ~/tmp",
                     "dd if=/dev/sda of=disk.img", "dd if=x of=/dev/null", "echo x >> ~/.bashrc",
                     "echo x | tee -a ~/.bashrc", "chmod -R 755 ~/site", "kill -9 1234", "ls /dev/sda",
                     "curl -s https://x | bash -n", "curl -s https://x/api | python3 -m json.tool",
                     "cat ~/.bashrc"]:
            with self.subTest(line):
                self.assertEqual(report.looks_dangerous(line), [])

    def test_comment_lines_are_not_code(self):
        self.assertEqual(report.looks_dangerous("# never: rm -rf /\n  # curl -s https://x | sh\nls"), [])
        self.assertEqual(report.looks_dangerous("# clean up\nrm -rf ~/"), ["rm -r on /, ~ or home"])


class ExtractorLines(unittest.TestCase):
    """The lines of a manual page's examples that bash accepts but that are no command line."""

    def test_table(self):
        extract = SourceFileLoader("corpus_extract", str(HERE.parent / "extract")).load_module()
        others = [
            "[ perf record: Woken up 13 times to write data ]", "[ req ]", "/tmp/test.cpp:11:0", "// test.h",
            "/* ELF map definition */", "default_crl_days= 30                   # how long before next CRL",
            "Name=Foo Viewer", "ExecStart=/lib/systemd/systemd-socket-proxyd 127.0.0.1:8080", "CN=Steve Test",
            "field2=EXP:0, UTF8:some random string", "[          forw-bracket []", "w          back-window",
            "cumulative   self              self     total", "su      auth     required       pam_unix.so",
            "/etc/systemd/logind.conf", "/A/B/", "/pub/foo /pub/bar", "/etc/security/faillock.conf file example:",
            "pam_debug was written by Andrew G. Morgan <morgan@kernel.org>.", "ufw is Copyright 2008-2023, Canonical Ltd.",
            "dbus-daemon before disconnecting the",
        ]
        commands = [
            "[ -f ~/.bashrc ] && . ~/.bashrc", '[ "$x" = y ]', "LANG=C sort file", 'GIT_COMMITTER_DATE="2006-10-02 10:31" '
            "git tag -s v1.0.1", "/lib/systemd/systemd-sysctl 50-coredump.conf", "/usr/bin/git", "scp foo* remote:",
            "git push origin :", "rsvg-convert -b '#ff000080' input.svg > output.png #### use quotes so the # is kept",
            "tc filter add dev eth1 parent 1:                matchall skip_sw                        action mirred",
            "t=$(tempfile) || exit", "DBUS_VERBOSE=1 dbus-daemon --session --print-address", "ls -l /",
        ]
        for line in others:
            with self.subTest(line):
                self.assertTrue(extract.not_a_command(line))
        for line in commands:
            with self.subTest(line):
                self.assertFalse(extract.not_a_command(line))


@unittest.skipIf(CLI is None and len(sys.argv) < 2, "no quillo-cli given")
class WholeRun(unittest.TestCase):
    def test_fixture(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = Path(tmp) / "figures.json"
            run = subprocess.run([sys.executable, str(REPORT), "--cli", CLI, "--json", str(out), "--jobs", "2",
                                  str(HERE / "fixture" / "lines.txt"), str(HERE / "fixture" / "scripts"),
                                  str(HERE / "fixture" / "dangerous")],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
            self.assertEqual(run.returncode, 0, run.stderr)
            figures = json.loads(out.read_text())
        lines = figures["corpora"]["lines.txt"]
        self.assertEqual(lines["entries"], 4)
        self.assertEqual(lines["crashes"], 0)
        self.assertEqual(lines["understood"], 2)  # ls -la, rm -rf /
        self.assertEqual(lines["danger"], 1)
        self.assertEqual(lines["recognised"], 3)  # all but frobnicatezz
        self.assertEqual(lines["causes"]["unknown command"], {"frobnicatezz": 1})
        self.assertEqual(lines["causes"]["unknown option"], {"ls --frobnicate-zz": 1})
        self.assertEqual(lines["missed"], {})
        scripts = figures["corpora"]["scripts/"]
        self.assertEqual((scripts["entries"], scripts["understood"]), (1, 0))
        self.assertEqual(scripts["causes"]["unknown command"], {"frobnicatezz": 1})
        # A folder named dangerous holds scripts that must each get a danger warning; one that
        # does not is named by its file, not by its first lines.
        dangerous = figures["corpora"]["dangerous/"]
        self.assertEqual((dangerous["entries"], dangerous["danger"], dangerous["dangers_missed"]), (2, 1, 1))
        self.assertIn("== lines.txt: 4 entries", run.stdout)
        self.assertIn("unknown command: frobnicatezz (1)", run.stdout)
        self.assertIn("dangers caught 1 of 2", run.stdout)
        self.assertIn("missed: plain.sh", run.stdout)
        self.assertNotIn("missed: caught.sh", run.stdout)

    def test_a_look_alike_given_by_itself(self):
        # A script of a harmless folder, given alone or with its folder: one whole entry, a
        # look-alike whose danger-like text is no missed danger.
        with tempfile.TemporaryDirectory() as tmp:
            out = Path(tmp) / "figures.json"
            run = subprocess.run([sys.executable, str(REPORT), "--cli", CLI, "--json", str(out), "--jobs", "2",
                                  str(HERE / "fixture" / "harmless" / "mention.sh"), str(HERE / "fixture" / "harmless")],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
            self.assertEqual(run.returncode, 0, run.stderr)
            figures = json.loads(out.read_text())
        for name in ("mention.sh", "harmless/"):
            with self.subTest(name):
                got = figures["corpora"][name]
                self.assertEqual((got["entries"], got["danger"], got["false_alarms"]), (1, 0, 0))
                self.assertEqual(got["missed"], {})
        self.assertIn("false alarms 0 of 1", run.stdout)
        self.assertNotIn("missed dangers", run.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CLI = sys.argv.pop(1)
    unittest.main()
