#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/setup.sh while another program holds one of the package manager's locks: it says
so once, waits, and goes on when the lock is let go; it gives up with apt's own line when
its wait runs out.

    lock_test.py SETUP_SH

apt works on a scratch state of its own (APT_CONFIG: no sources, an empty list of installed
packages, dpkg's locks beside that list), so the machine's package manager is never held.
The package asked for exists nowhere: once apt has its locks it ends with "Unable to locate
package", which shows that it got past them.
"""
import fcntl
import os
import subprocess
import sys
import tempfile
import time

SETUP = os.path.abspath(sys.argv[1])
ABSENT = "glimmerwick-no-such-package"
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    if not ok:
        failures.append(name)


def scratch_apt(root):
    for d in ("state/lists/partial", "cache/archives/partial", "admin", "parts", "sources.d",
              "preferences.d"):
        os.makedirs(os.path.join(root, d))
    for f in ("admin/status", "sources.list"):
        open(os.path.join(root, f), "w").close()
    conf = os.path.join(root, "apt.conf")
    with open(conf, "w") as out:
        out.write(f'Dir::State "{root}/state";\nDir::State::status "{root}/admin/status";\n'
                  f'Dir::Cache "{root}/cache";\nDir::Etc::sourcelist "{root}/sources.list";\n'
                  f'Dir::Etc::sourceparts "{root}/sources.d";\nDir::Etc::parts "{root}/parts";\n'
                  f'Dir::Etc::preferencesparts "{root}/preferences.d";\n')
    return conf


# name, the lock held, seconds it is held (None: throughout), the wait allowed, what must
# end the run on standard error
CASES = [
    ("dpkg's frontend lock, let go after 3 s", "admin/lock-frontend", 3, "30",
     f"Unable to locate package {ABSENT}"),
    ("the package lists' lock, let go after 3 s", "state/lists/lock", 3, "30",
     f"Unable to locate package {ABSENT}"),
    ("dpkg's lock held longer than the wait", "admin/lock", None, "2", "Could not get lock"),
]


def held_lock(root, name, held, wait):
    env = dict(os.environ, APT_CONFIG=scratch_apt(root), GLIMMERWICK_LOCK_WAIT=wait, LC_ALL="C")
    lock = open(os.path.join(root, name), "w")
    fcntl.lockf(lock, fcntl.LOCK_EX)  # the kind of lock apt and dpkg take
    p = subprocess.Popen(["sh", SETUP, "play", ABSENT], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True)
    try:
        if held is not None:
            time.sleep(held)
            waiting = p.poll() is None
            lock.close()
        out, err = p.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        out, err = p.communicate()
    finally:
        lock.close()
    return held is None or waiting, p.returncode, out, err


def main():
    if os.geteuid() != 0:
        print("skip: setup.sh asks sudo for a password when not root")
        return 77
    for name, lock, held, wait, ends in CASES:
        with tempfile.TemporaryDirectory(prefix="glimmerwick-lock-") as root:
            start = time.monotonic()
            waiting, rc, out, err = held_lock(root, lock, held, wait)
            took = time.monotonic() - start
        said = f"Waiting up to {wait} seconds for another program to let go of the package manager:"
        lines = out.splitlines()
        check(name + ": says once that it waits, naming the lock",
              lines[:1] == [f"Installing: {ABSENT}"] and lines[1:2] == [said]
              and len(lines) == 3 and lock in lines[2], repr(out))
        if held is not None:
            check(name + ": still waiting while the lock is held", waiting, repr(err))
        else:
            check(name + ": gives up when the wait runs out", took >= int(wait), f"{took:.1f} s")
        check(name + ": apt's line ends it, status 100",
              rc == 100 and err.count("\n") == 1 and ends in err, repr((rc, err)))
    with tempfile.TemporaryDirectory(prefix="glimmerwick-lock-") as root:
        env = dict(os.environ, APT_CONFIG=scratch_apt(root), GLIMMERWICK_LOCK_WAIT="soon")
        r = subprocess.run(["sh", SETUP, "play", ABSENT], env=env, capture_output=True, text=True)
        check("a wait that is not a number: one line, status 2",
              r.returncode == 2 and r.stderr == "GLIMMERWICK_LOCK_WAIT must be a number of seconds\n",
              repr(r))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
