"""The card art's cipher: DES in CBC mode, which is Triple DES with the key given three times."""
import base64
from dataclasses import dataclass

from . import pipe


@dataclass(frozen=True)
class Cipher:
    key: str
    iv: str

    def encipher(self, data):
        key, iv = self.key.encode().hex(), self.iv.encode().hex()
        return pipe(["openssl", "enc", "-des-ede3-cbc", "-K", key * 3, "-iv", iv], data)

    def as_text(self, data):
        return base64.b64encode(self.encipher(data))

    def file_name(self, name):
        return self.encipher(name.encode()).hex().upper()
