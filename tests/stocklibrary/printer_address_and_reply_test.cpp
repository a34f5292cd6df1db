// What the stock library asks of the printer and what it makes of the answer. The address taken
// from a device URI: port and path kept only for IPP and HTTP, user information never sent, scheme
// and host in any case, an IPv6 literal in its brackets, the path exactly as written; no address
// without a host or for AppleTalk. IPP replies read into stocks from bytes: the fuzzer's seed corpus
// (and every input it ever found failing, kept there) replayed, what the seeds must give, and the
// media keywords' values.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "stocklibrary/media_col_reply.h"
#include "stocklibrary/media_keywords.h"
#include "stocklibrary/printer_address.h"
#include "support/test_support.h"

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(KORVO_SOURCE_DIR) / "fuzz/corpus/printer_reply";

bool Read(const std::string& name, std::vector<Stock>& stocks, std::string& error) {
  const std::string bytes = korvo_test::ReadFile((kCorpus / name).string());
  return StocksFromReplyBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), stocks, &error);
}

TEST(PrinterReply, EverySeedReadsOrIsRefusedWithAReason) {
  const int seeds = korvo_test::ReplayFuzzCorpus("printer_reply", [](const std::string& bytes) {
    std::vector<Stock> stocks;
    std::string error;
    if (!StocksFromReplyBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), stocks, &error)) {
      EXPECT_FALSE(error.empty());
    }
    for (const Stock& stock : stocks) {
      const platform::PlistDict ticket = stock.asTicket();
      EXPECT_EQ(Stock(&ticket).asTicket(), ticket);
    }
  });
  EXPECT_GE(seeds, 5);
}

TEST(PrinterReply, OnlyTheMediaColDatabaseMakesStocks) {
  std::vector<Stock> stocks;
  std::string error;
  ASSERT_TRUE(Read("two_stocks.ipp", stocks, error)) << error;
  EXPECT_EQ(stocks.size(), 2u);  // what each member gives is MixedPrinter's, from a real printer

  ASSERT_TRUE(Read("only_media_col_ready.ipp", stocks, error)) << error;
  EXPECT_TRUE(stocks.empty());
  ASSERT_TRUE(Read("no_media.ipp", stocks, error)) << error;
  EXPECT_TRUE(stocks.empty());
  EXPECT_FALSE(Read("not_collections.ipp", stocks, error));
  EXPECT_NE(error.find("media-col-database"), std::string::npos);
}

TEST(PrinterReply, RangesAndWrongSyntaxAreNotReadAsValues) {
  std::vector<Stock> stocks;
  std::string error;
  ASSERT_TRUE(Read("ranges_and_wrong_syntax.ipp", stocks, error)) << error;
  ASSERT_EQ(stocks.size(), 1u);
  EXPECT_EQ(stocks[0].weight(), kPrinterDefault);
  EXPECT_EQ(stocks[0].size(), kPrinterDefault);
  EXPECT_EQ(stocks[0].customName(), "");  // an integer media-key is no name
}

TEST(PrinterReply, TruncatedOrEmptyBytesAreRefused) {
  const std::string bytes = korvo_test::ReadFile((kCorpus / "two_stocks.ipp").string());
  std::vector<Stock> stocks;
  std::string error;
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_FALSE(StocksFromReplyBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), cut, stocks, &error)) << cut;
    EXPECT_FALSE(error.empty());
  }
}

TEST(MediaKeywords, TypeRulesInOrder) {
  EXPECT_EQ(convertJTKTTypeToIndex("Stationery", std::nullopt, std::nullopt, kPrinterDefault), 1);
  EXPECT_EQ(convertJTKTTypeToIndex("tab-stock", "pre-printed", std::nullopt, 3), 24);
  EXPECT_EQ(convertJTKTTypeToIndex("custom7", std::nullopt, std::nullopt, kPrinterDefault), 21);
  EXPECT_EQ(convertJTKTTypeToIndex("glossy", "LETTER-HEAD", std::nullopt, kPrinterDefault), 14);
  EXPECT_EQ(convertJTKTTypeToIndex("glossy", "plain", "standard", kPrinterDefault), 10);
  EXPECT_EQ(convertJTKTTypeToIndex("glossy", std::nullopt, "none", 3), 10);
  EXPECT_EQ(convertJTKTTypeToIndex("glossy", std::nullopt, "virgin", 3), 6);
  EXPECT_EQ(convertJTKTTypeToIndex("glossy", std::nullopt, std::nullopt, kPrinterDefault), 7);
}

// The lookups in any case and their fallbacks; the rows themselves are the tables'.
TEST(MediaKeywords, ColorsAndCoatings) {
  EXPECT_EQ(convertJTKTColorToIndex("WHITE"), 1);
  EXPECT_EQ(convertJTKTColorToIndex("mauve"), 10);
  EXPECT_EQ(convertJTKTCoatingTypeToIndex("Matte"), 5);
  EXPECT_EQ(convertJTKTCoatingTypeToIndex("velvet"), kPrinterDefault);
}

TEST(MediaKeywords, SidesCoated) {
  auto run = [](std::optional<std::string_view> f, std::optional<std::string_view> b) {
    std::optional<std::int32_t> sides, type;
    convertJTKTSidesCoatedAndCoatingType(f, b, sides, type);
    return std::pair(sides, type);
  };
  using P = std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>>;
  EXPECT_EQ(run(std::nullopt, std::nullopt), P(std::nullopt, std::nullopt));
  EXPECT_EQ(run("none", std::nullopt), P(std::nullopt, std::nullopt));
  EXPECT_EQ(run("none", "NONE"), P(1, kPrinterDefault));  // the keyword in any case
  EXPECT_EQ(run("satin", "matte"), P(3, 4));
  EXPECT_EQ(run("none", "matte"), P(2, 5));
  EXPECT_EQ(run(std::nullopt, "high-gloss"), P(2, 2));
}


TEST(PrinterAddress, EachDeviceURIGivesThePrinterURIOrNone) {
  const std::string ipp = std::to_string(ippPort());
  const std::pair<const char*, std::string> cases[] = {
      {"ipp://127.0.0.1:8631/ipp/print", "http://127.0.0.1:8631/ipp/print"},
      {"IPP://printer.example/ipp/print", "http://printer.example:" + ipp + "/ipp/print"},
      {"ipps://10.0.0.7/ipp/print", "https://10.0.0.7:631/ipp/print"},
      {"HTTPS://10.0.0.7/", "https://10.0.0.7:443/"},
      {"http://10.0.0.7:8080", "http://10.0.0.7:8080/"},
      {"socket://10.0.0.7:9100", "http://10.0.0.7:" + ipp + "/"},
      {"lpd://10.0.0.7/queue", "http://10.0.0.7:" + ipp + "/"},
      {"ipp://[::1]:8631/ipp/print", "http://[::1]:8631/ipp/print"},
      {"ipp://alice:secret@10.0.0.7:8631/ipp/print", "http://10.0.0.7:8631/ipp/print"},
      {"IPP://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c", "http://[::ffff:127.0.0.1]:8631/ipp/a%2Fb%00c"},
      {"IPPS://Printer.Example:443/q%20r", "https://Printer.Example:443/q%20r"},
      {"file:///tmp/out.prn", "(none)"},
      {"pap://zone/printer/LaserWriter", "(none)"},
      {"PAP://zone/printer", "(none)"},
      {"", "(none)"},
      {"not a uri", "(none)"},
      {"ipp:///ipp/print", "(none)"},
  };
  for (const auto& [deviceURI, expected] : cases) {
    const auto address = PrinterAddressFromDeviceURI(deviceURI);
    EXPECT_EQ(address ? PrinterURIForAddress(*address) : "(none)", expected) << deviceURI;
  }
}

}  // namespace
