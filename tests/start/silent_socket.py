#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A server that takes every connection and never answers: a display or a bus that hangs.
#   silent_socket.py ADDRESS...   each ADDRESS a socket file's path, or @NAME for an abstract
#                                 socket; prints "ready" once it listens on all of them, then
#                                 reads and drops whatever comes until it is killed.
import os
import selectors
import socket
import sys

listening = selectors.DefaultSelector()
for address in sys.argv[1:]:
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind("\0" + address[1:] if address.startswith("@") else address)
    server.listen(64)
    listening.register(server, selectors.EVENT_READ, "server")
print("ready", flush=True)
kept = []
while True:
    for key, _ in listening.select():
        if key.data == "server":
            connection, _ = key.fileobj.accept()
            kept.append(connection)
            listening.register(connection, selectors.EVENT_READ, "client")
        elif not key.fileobj.recv(65536):
            listening.unregister(key.fileobj)
            key.fileobj.close()
