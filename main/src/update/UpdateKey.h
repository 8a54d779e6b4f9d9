#pragma once
// The public half of the release key that signs the update server's
// version list. It is part of the program, never read from a file that an
// update could replace; the private half is kept outside the repository by
// whoever publishes releases.
#include <QByteArray>

namespace vrx::mainprog {

// 32 bytes, raw Ed25519 public key.
QByteArray ReleasePublicKey();

}  // namespace vrx::mainprog
