#include "serve/html_text.h"
#include "serve/serve_options.h"
#include "serve/web_arguments.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

ServeOptions serverFiles() {
    ServeOptions options;
    options.homeStationFile = "home.dat";
    options.pathListFile = "paths.dat";
    options.ctyFile = "cty.dat";
    options.bulletinFile = "wwv.txt";
    options.outlookFile = "27do.txt";
    return options;
}

TEST(WebArguments, TheQueryBecomesTheCommandLineAndTheServerAddsItsOwnFiles) {
    const WebArguments web = webArguments(WebCommand::Forecast, {{"to", "JO01"}, {"flux", "150"}, {"long-path", "on"}},
                                          serverFiles(), "json", BlankValues::Checked);
    ASSERT_EQ(web.problem, "");
    const std::vector<std::string> expected = {"forecast", "--to=JO01", "--flux=150", "--long-path", "--qth=home.dat",
                                               "--cty=cty.dat", "--bulletin=wwv.txt", "--format=json"};
    EXPECT_EQ(web.arguments, expected);
}

TEST(WebArguments, EachCommandTakesItsOwnFilesOnly) {
    const ServeOptions files = serverFiles();
    const auto arguments = [&](WebCommand command) {
        return webArguments(command, {}, files, "json", BlankValues::Checked).arguments;
    };
    EXPECT_EQ(arguments(WebCommand::Report), (std::vector<std::string>{"report", "--qth=home.dat", "--paths=paths.dat",
                                                                      "--bulletin=wwv.txt", "--format=json"}));
    EXPECT_EQ(arguments(WebCommand::Map), (std::vector<std::string>{"map", "--qth=home.dat", "--cty=cty.dat",
                                                                   "--bulletin=wwv.txt", "--threads=1", "--format=json"}));
    EXPECT_EQ(arguments(WebCommand::Outlook), (std::vector<std::string>{"outlook", "--qth=home.dat", "--cty=cty.dat",
                                                                       "--outlook=27do.txt", "--format=json"}));
}

// A value is one argument whatever it holds: it cannot become an option.
TEST(WebArguments, AValueThatLooksLikeAnOptionStaysAValue) {
    const WebArguments web =
        webArguments(WebCommand::Forecast, {{"to-name", "--output=/etc/passwd"}}, serverFiles(), "json", BlankValues::Checked);
    EXPECT_EQ(web.arguments[1], "--to-name=--output=/etc/passwd");
}

TEST(WebArguments, RefusedBeforeTheCommandLineSeesThem) {
    struct Case {
        WebCommand command;
        QueryParameters query;
        const char* parameter;
        const char* problem;
    };
    const Case cases[] = {
        // Files are the server's to name, never the request's.
        {WebCommand::Forecast, {{"output", "/tmp/x"}}, "output", "\"output\" is no parameter of the forecast"},
        {WebCommand::Forecast, {{"qth", "/etc/passwd"}}, "qth", "\"qth\" is no parameter of the forecast"},
        {WebCommand::Report, {{"paths", "/etc/passwd"}}, "paths", "\"paths\" is no parameter of the report"},
        {WebCommand::Map, {{"bulletin", "x"}}, "bulletin", "\"bulletin\" is no parameter of the map"},
        {WebCommand::Map, {{"threads", "64"}}, "threads", "\"threads\" is no parameter of the map"},
        {WebCommand::Report, {{"to", "JO01"}}, "to", "\"to\" is no parameter of the report"},
        {WebCommand::Outlook, {{"flux", "150"}}, "flux", "\"flux\" is no parameter of the outlook"},
        {WebCommand::Forecast, {{"flux", "150"}, {"flux", "160"}}, "flux", "flux is given more than once"},
        {WebCommand::Forecast, {{"long-path", "maybe"}}, "long-path", "long-path must be on or off, not \"maybe\""},
        {WebCommand::Map, {{"step", "0.5"}}, "step", "step must be a grid spacing in degrees from 1 to 10 here, not \"0.5\""},
        {WebCommand::Map, {{"hours", "all"}, {"step", "1.5"}}, "step",
         "hours=all takes a step of at least 2 degrees here, not \"1.5\""},
    };
    for (const Case& c : cases) {
        const WebArguments web = webArguments(c.command, c.query, serverFiles(), "json", BlankValues::Checked);
        EXPECT_EQ(web.parameter, c.parameter);
        EXPECT_EQ(web.problem, c.problem);
        EXPECT_TRUE(web.arguments.empty());
    }
}

TEST(WebArguments, TheFormsBlankFieldsAreNotGivenButTheApisAreChecked) {
    const QueryParameters query = {{"flux", ""}, {"to", "JO01"}, {"long-path", ""}};
    EXPECT_EQ(webArguments(WebCommand::Forecast, query, {}, "json", BlankValues::LeftOut).arguments,
              (std::vector<std::string>{"forecast", "--to=JO01", "--qth=ZOR_QTH.DAT", "--format=json"}));
    EXPECT_EQ(webArguments(WebCommand::Forecast, query, {}, "json", BlankValues::Checked).arguments[1], "--flux=");
    EXPECT_EQ(givenParameters(WebCommand::Forecast, query), (QueryParameters{{"to", "JO01"}}));
}

TEST(WebProblem, TheCommandLinesSentenceWithoutItsPointerToHelp) {
    struct Case {
        WebCommand command;
        const char* message;
        const char* sentence;
        const char* parameter;
    };
    const Case cases[] = {
        {WebCommand::Forecast, "zorcast: --flux must be a number from 65 to 435, not \"500\"; see zorcast --help.\n",
         "--flux must be a number from 65 to 435, not \"500\".", "flux"},
        {WebCommand::Forecast, "zorcast: forecast needs --to LAT,LON or a locator; see zorcast --help.\n",
         "forecast needs --to LAT,LON or a locator.", "to"},
        {WebCommand::Map, "zorcast: the bulletin wwv.txt gives solar flux 500, which is not from 65 to 435; check the "
                          "file or give --flux.\n",
         "the bulletin wwv.txt gives solar flux 500, which is not from 65 to 435; check the file or give --flux.", "flux"},
        // --output is no parameter: the sentence names none the request has.
        {WebCommand::Report, "zorcast: cannot read the path list paths.dat (No such file or directory).\n",
         "cannot read the path list paths.dat (No such file or directory).", ""},
    };
    for (const Case& c : cases) {
        const WebProblem problem = webProblem(c.command, c.message);
        EXPECT_EQ(problem.sentence, c.sentence);
        EXPECT_EQ(problem.parameter, c.parameter);
    }
}

TEST(HtmlText, MarkupAndControlsCannotComeThrough) {
    EXPECT_EQ(htmlText("<script>alert('x')</script> & \"q\""),
              "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;");
    EXPECT_EQ(htmlText("a\x1b]0;x\x07" "b\tc\n"), "a?]0;x?b\tc\n");
    EXPECT_EQ(htmlText("caf\xe9"), "caf\xef\xbf\xbd");
    EXPECT_EQ(queryString({{"to", "51.5,-0.1"}, {"to-name", "A&B=C D/é"}}),
              "to=51.5%2C-0.1&to-name=A%26B%3DC%20D%2F%C3%A9");
}

TEST(ServeOptions, WhereItListensAndWhichFilesItReads) {
    const ServeOptionsParse plain = parseServeOptions({});
    EXPECT_EQ(plain.options.host, "127.0.0.1");
    EXPECT_EQ(plain.options.port, 8073);
    const ServeOptionsParse given = parseServeOptions({"--listen", "[::1]:9000", "--qth=q", "--paths", "p", "--cty", "c",
                                                       "--bulletin", "b", "--outlook", "o"});
    ASSERT_EQ(given.usageError, "");
    EXPECT_EQ(given.options.host, "::1");
    EXPECT_EQ(given.options.port, 9000);
    EXPECT_EQ(given.options.homeStationFile, "q");
    EXPECT_EQ(given.options.pathListFile, "p");
    EXPECT_EQ(*given.options.outlookFile, "o");
    EXPECT_EQ(urlHost(given.options.host), "[::1]");
    for (const char* bad : {"8073", "127.0.0.1", "127.0.0.1:", "127.0.0.1:65536", "example.com:80", "[::1]8073",
                            "127.0.0.1:80x"}) {
        EXPECT_NE(parseServeOptions({"--listen", bad}).usageError.find("--listen must be ADDRESS:PORT"), std::string::npos)
            << bad;
    }
    EXPECT_EQ(parseServeOptions({"--to", "JO01"}).usageError,
              "zorcast: \"--to\" is no option of the serve command; see zorcast serve --help.");
    EXPECT_EQ(parseServeOptions({"--qth"}).usageError, "zorcast: --qth needs a value; see zorcast serve --help.");
}

TEST(ServeOptions, LoopbackIsThisMachineOnly) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) EXPECT_TRUE(isLoopbackAddress(host)) << host;
    for (const char* host : {"0.0.0.0", "192.168.1.10", "::", "128.0.0.1"}) EXPECT_FALSE(isLoopbackAddress(host)) << host;
}

}  // namespace
}  // namespace zorcast
