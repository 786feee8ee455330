#!/usr/bin/env bash
# Makes the local update server's certificates: a test authority that the client is told to
# trust and a server certificate it signed for 127.0.0.1, and an unrelated authority with its
# own server certificate for the "untrusted certificate" fault. The test authority also
# signs a code-signing certificate, whose PKCS#12 file (signer.p12) signs the update files.
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"

authority() {  # name, subject
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$1.key" -out "$1.pem" \
    -days 3650 -subj "/CN=$2" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
server() {  # name, authority
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$1.key" -out "$1.csr" \
    -subj "/CN=127.0.0.1" 2>/dev/null
  printf '%s\n' "subjectAltName=IP:127.0.0.1,DNS:localhost" "basicConstraints=CA:FALSE" \
    "keyUsage=critical,digitalSignature" "extendedKeyUsage=serverAuth" >"$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -set_serial "0x$(openssl rand -hex 8)" \
    -days 825 -extfile "$1.ext" -out "$1.pem" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}

signer() {  # name, authority: a certificate for signing update files, and its PKCS#12 file
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$1.key" -out "$1.csr" \
    -subj "/CN=Drive Steward Test Update Signing" 2>/dev/null
  printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature" "extendedKeyUsage=codeSigning" >"$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -set_serial "0x$(openssl rand -hex 8)" \
    -days 825 -extfile "$1.ext" -out "$1.pem" 2>/dev/null
  # The password of the signing side's PKCS#12 file is given at run time; for the test
  # authority it is the file's own name.
  openssl pkcs12 -export -inkey "$1.key" -in "$1.pem" -passout "pass:$1" -out "$1.p12"
  rm -f "$1.csr" "$1.ext"
}

authority ca "Drive Steward Test Update Authority"
server server ca
signer signer ca
# The program's trusted root for signed update files is this authority, in DER.
openssl x509 -in ca.pem -outform DER -out QELSelfSign.cer
authority untrusted-ca "Unknown Authority"
server untrusted-server untrusted-ca
