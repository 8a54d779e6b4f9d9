/*
 * Returns the Ed25519 key that verifies the update list, compiled in as hex.
 */
#include "UpdateKey.h"

namespace vrx::mainprog {

QByteArray ReleasePublicKey() {
    return QByteArray::fromHex("2f4dee5a91add60ef6451fb69a638c52fc115e86c44ab1434bf5afbca86bef92");
}

}  // namespace vrx::mainprog
