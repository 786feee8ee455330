// Clearing a drive's image: what was written reads back as zeros, a range leaves what
// lies outside it, and a terabyte image stays sparse whether the file system punches holes
// or the zeros are written (they go over the written parts only).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "DriveImage.h"
#include "TestMachine.h"

namespace {

constexpr uint64_t kTerabyte = 1000204886016;  // a "1TB" drive
constexpr uint64_t kBlock = 4096;

std::vector<uint8_t> Block(uint8_t seed) { return std::vector<uint8_t>(kBlock, seed); }

TEST(DriveImageTest, ClearingATerabyteImageCostsWhatWasWrittenAndKeepsItSparse) {
  const std::filesystem::path folder = testing_support::MakeTempFolder("image");
  const std::filesystem::path path = folder / "drive.img";
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kTerabyte)), 0);
    ::close(fd);
  }
  const sim::DriveImage image(path);
  const uint64_t places[] = {0, kBlock, kTerabyte / 2, kTerabyte - 2 * kBlock, kTerabyte - kBlock};
  const struct {
    const char* name;
    bool (*clear)(int, uint64_t, uint64_t);
  } ways[] = {{"punched", &sim::DriveImage::Clear}, {"zeros written", &sim::DriveImage::ZeroData}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    for (uint64_t at : places) ASSERT_TRUE(image.Write(at, Block(0x5A).data(), kBlock));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // All but the first and the last block.
    EXPECT_TRUE(way.clear(fd, kBlock, kTerabyte - 2 * kBlock));
    ::close(fd);
    std::vector<uint8_t> back(kBlock);
    for (uint64_t at : places) {
      ASSERT_TRUE(image.Read(at, back.data(), kBlock));
      const bool kept = at == 0 || at == kTerabyte - kBlock;
      EXPECT_EQ(back, Block(kept ? 0x5A : 0)) << "at " << at;
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<uint64_t>(st.st_size), kTerabyte);
    EXPECT_LT(static_cast<uint64_t>(st.st_blocks) * 512, uint64_t{16} << 20) << "the image stays sparse";
  }
  // A range past the end of the image has nothing to clear and does not grow it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(sim::DriveImage::ZeroData(fd, kTerabyte, kBlock));
  ::close(fd);
  EXPECT_EQ(std::filesystem::file_size(path), kTerabyte);
  std::filesystem::remove_all(folder);
}

}  // namespace
