// The broker's address as the command line gives it, what the options may not be, and the
// options file that only its owner can read.

#include "publish/BrokerUrl.h"
#include "publish/PublishOptionsFile.h"

#include "model/MessageError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TPublishOptions FromUrl(const QString &url, TPublishOptions options = {})
{
    ApplyBrokerUrl(url, options);
    return options;
}

QString UrlError(const QString &url)
{
    try {
        FromUrl(url);
    } catch (const EMessageError &error) {
        return error.Message;
    }
    return {};
}

mode_t FileMode(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 0777;
}

} // namespace

TEST(BrokerUrlTest, AnAddressGivesHostPortUserAndTlsWithTheDefaultPortOfItsScheme)
{
    TPublishOptions plain = FromUrl("mqtt://127.0.0.1");
    EXPECT_EQ(plain.Host, "127.0.0.1");
    EXPECT_EQ(plain.Port, 1883);
    EXPECT_FALSE(plain.Tls);
    EXPECT_TRUE(plain.User.isEmpty());

    TPublishOptions before;
    before.User = "old";
    before.Password = "kept";
    const TPublishOptions secure = FromUrl("MQTTS://pi@localhost", before);
    EXPECT_EQ(secure.Host, "localhost");
    EXPECT_EQ(secure.Port, 8883);
    EXPECT_TRUE(secure.Tls);
    EXPECT_EQ(secure.User, "pi");
    EXPECT_EQ(secure.Password, "kept");

    const TPublishOptions ported = FromUrl(" mqtt://127.0.0.1:1884 ", secure);
    EXPECT_EQ(ported.Port, 1884);
    EXPECT_FALSE(ported.Tls);
    EXPECT_TRUE(ported.User.isEmpty());
    EXPECT_EQ(FromUrl("mqtts://[::1]:9000").Host, "::1");
}

TEST(BrokerUrlTest, AnythingElseIsRefusedWithItsReasonAndLeavesTheOptionsAlone)
{
    EXPECT_EQ(UrlError("http://127.0.0.1"), "The broker address must begin with mqtt:// or mqtts://, not http://127.0.0.1");
    EXPECT_EQ(UrlError("127.0.0.1:1883"), "The broker address must begin with mqtt:// or mqtts://, not 127.0.0.1:1883");
    EXPECT_EQ(UrlError("mqtt://"), "The broker address names no host: mqtt://");
    EXPECT_EQ(UrlError("mqtt://127.0.0.1:99999"), "The broker address has no valid port (1 to 65535): mqtt://127.0.0.1:99999");
    EXPECT_EQ(UrlError("mqtt://127.0.0.1:port"), "The broker address has no valid port (1 to 65535): mqtt://127.0.0.1:port");
    EXPECT_EQ(UrlError("mqtt://127.0.0.1:0"), "The broker address must read mqtt://[user@]host[:port]: mqtt://127.0.0.1:0");
    EXPECT_EQ(UrlError("mqtt://127.0.0.1/zeltar"),
              "The broker address must read mqtt://[user@]host[:port]: mqtt://127.0.0.1/zeltar");
    EXPECT_EQ(UrlError("mqtt://127.0.0.1?x=1"), "The broker address must read mqtt://[user@]host[:port]: mqtt://127.0.0.1?x=1");
    // The password is not repeated where others may read it.
    EXPECT_EQ(UrlError("mqtt://pi:hunter2@127.0.0.1"),
              "The broker address must not hold a password: give it in a file instead.");

    TPublishOptions options, kept;
    options.Host = kept.Host = "kept";
    EXPECT_THROW(ApplyBrokerUrl("mqtt://127.0.0.1/x", options), EMessageError);
    EXPECT_EQ(options, kept);
}

TEST(PublishOptionsTest, APublisherNeedsAHostAPortAndTopicsWithoutWildcards)
{
    TPublishOptions options;
    EXPECT_EQ(PublishOptionsProblem(options), "The broker's host name is missing.");
    options.Host = "127.0.0.1";
    EXPECT_EQ(PublishOptionsProblem(options), std::nullopt);

    const auto problemWith = [&](auto change) {
        TPublishOptions changed = options;
        change(changed);
        return PublishOptionsProblem(changed).value_or("");
    };
    EXPECT_EQ(problemWith([](auto &o) { o.Port = 0; }), "The broker's port must be between 1 and 65535.");
    const QString baseProblem = "The base topic must not be empty, begin or end with '/' or contain '+' or '#'.";
    for (const char *base : {"", "home/#", "home/+/x", "/home", "home/"})
        EXPECT_EQ(problemWith([&](auto &o) { o.BaseTopic = base; }), baseProblem) << base;
    EXPECT_EQ(problemWith([](auto &o) { o.BaseTopic = "home/rf"; }), "");
    for (const char *id : {"", "a/b", "a+", "#"})
        EXPECT_EQ(problemWith([&](auto &o) { o.MeterId = id; }),
                  "The meter name must not be empty or contain '/', '+' or '#'.")
            << id;
    EXPECT_EQ(problemWith([](auto &o) { o.DiscoveryPrefix = "ha/#"; }),
              "The discovery prefix must not be empty, begin or end with '/' or contain '+' or '#'.");
    // Without discovery its prefix does not matter.
    EXPECT_EQ(problemWith([](auto &o) {
                  o.DiscoveryPrefix = "";
                  o.Discovery = false;
              }),
              "");
}

TEST(PublishOptionsFileTest, TheOptionsComeBackAsWrittenFromAFileOnlyItsOwnerCanRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PublishOptionsFileName);
    EXPECT_EQ(ReadPublishOptions(path), TPublishOptions{});

    // An older file that others could read is replaced by one they cannot.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("Host=old\n");
    old.close();
    ::chmod(QFile::encodeName(path).constData(), 0644);

    TPublishOptions options;
    options.Enabled = true;
    options.Host = "127.0.0.1";
    options.Port = 8884;
    options.User = "pi";
    options.Password = "a=b\\c\nd\re ";
    options.Tls = true;
    options.CaFile = "/etc/ssl/my ca.crt";
    options.BaseTopic = "home/rf";
    options.MeterId = "Schlafzimmer ü";
    options.Discovery = false;
    options.DiscoveryPrefix = "ha";
    WritePublishOptions(path, options);
    EXPECT_EQ(FileMode(path), 0600u);
    EXPECT_EQ(ReadPublishOptions(path), options);
}

TEST(PublishOptionsFileTest, UnreadableLinesAndValuesLeaveTheDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PublishOptionsFileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no equals sign\r\n=orphan\r\nHost=127.0.0.1\r\nPort=70000\r\nTls=yes\r\nDiscovery=0\r\nColour=blue\r\n"
               "MeterId=\r\n");
    file.close();
    TPublishOptions expected;
    expected.Host = "127.0.0.1";
    expected.Discovery = false;
    expected.MeterId = "";
    EXPECT_EQ(ReadPublishOptions(path), expected);
}
