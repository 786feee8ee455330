#pragma once
// Boot-media files the local server makes when its content folder has none (scripts/run):
// the signed Linux boot image "bootmedia/021/bootable_drelk.dd.signed" and the nine signed
// parts of the program's bootable image ("software/release/tools/<name>/<version>/
// Bootable_<concat>_v<version>.dmg.00<i>.signed"). Each is a signed update file made with the
// build's code-signing certificate (signer.p12 in the certificate folder). The first bytes
// of each image are the simulated machine's file-system header ("SIMVOL1\n" and a JSON
// record, sim/machine/StorageModel.h), so a stick written with it mounts a file system
// with the folder "_support_packages_".
#include <QByteArray>
#include <QString>
#include <optional>

namespace sim::server {

// The bytes of the generated file at this path below the prefix; nothing for other paths
// or when signing fails.
std::optional<QByteArray> GeneratedBootMediaFile(const QString& relativePath, const QString& certificateFolder);

}  // namespace sim::server
