#!/usr/bin/env python3
"""The update server of the update tests: serves ROOT read-only to USER with PASSWORD on a free
port of 127.0.0.1 and prints that port on a line of its own. With --rate N the data connections
send at most N bytes a second, so that a transfer can be watched, or cancelled, half-way.

It stops by itself when its standard input closes (the test ended, however it ended) or after
--lifetime seconds."""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def stop_when_the_test_ends(lifetime):
    def wait_for_eof():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=wait_for_eof, daemon=True).start()
    timer = threading.Timer(lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("user")
    parser.add_argument("password")
    parser.add_argument("--rate", type=int, default=0)
    parser.add_argument("--lifetime", type=int, default=300)
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    # A refused login is answered at once rather than after the usual pause against guessing.
    Handler.auth_failed_timeout = 0
    if args.rate > 0:
        class SlowData(ThrottledDTPHandler):
            pass

        SlowData.write_limit = args.rate
        Handler.dtp_handler = SlowData

    server = FTPServer(("127.0.0.1", 0), Handler)
    stop_when_the_test_ends(args.lifetime)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
