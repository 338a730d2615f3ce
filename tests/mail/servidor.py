"""An SMTP server on loopback. Prints its port, then one line of JSON for each mail that it takes."""

import argparse
import asyncio
import email
import email.policy
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

parser = argparse.ArgumentParser()
parser.add_argument("--tls", nargs=2, metavar=("CERTIFICATE", "KEY"), help="offer STARTTLS")
parser.add_argument("--implicit", metavar="ADDRESS", help="speak TLS from the first byte, on port 465 of ADDRESS")
parser.add_argument("--login", help="user:password, required of the client even without TLS")
parser.add_argument("--delay", type=float, default=0, help="seconds to wait before taking a mail")
parser.add_argument("--refuse", action="store_true", help="refuse each mail once it was sent whole")
parser.add_argument("--silent", action="store_true", help="take each connection and never answer")
options = parser.parse_args()


def authenticate(server, session, envelope, mechanism, data):
    given = data.login.decode() + ":" + data.password.decode()
    return AuthResult(success=given == options.login, handled=False)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(options.delay)
        if options.refuse:
            return "554 Refused"
        # SMTP without extensions carries ASCII only.
        mail = email.message_from_string(envelope.content.decode("ascii"), policy=email.policy.strict)
        report = {name.lower(): value for name, value in mail.raw_items()}
        report.update(
            envelope=" ".join([envelope.mail_from, *envelope.rcpt_tos]),
            tls=session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
            authenticated=bool(session.authenticated),
            html=mail.get_body("html").get_content(),
            files={part.get_filename(): part.get_content() for part in mail.iter_attachments()},
        )
        print(json.dumps(report), flush=True)
        return "250 OK"


async def main():
    tls = None
    if options.tls:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(*options.tls)

    def session():
        if options.silent:
            return asyncio.Protocol()
        return SMTP(Handler(), hostname="localhost", tls_context=None if options.implicit else tls,
                    authenticator=authenticate, auth_required=bool(options.login), auth_require_tls=False)

    loop = asyncio.get_running_loop()
    if options.implicit:
        server = await loop.create_server(session, options.implicit, 465, ssl=tls)
    else:
        server = await loop.create_server(session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    # The pipe closes with the test, however that ends.
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
