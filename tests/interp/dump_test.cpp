// The diagnostic dumps: the detailed rendering of values and the lines
// that go to the standard error.
#include <gtest/gtest.h>

#include <regex>

#include "binding/interp/interp.h"
#include "embedded_perl.h"

namespace {

// The text is copied into the string before the Perl value that holds it is released.
std::string
rendering(SV *value, int details)
{
    dTHX;
    SV *out = newSVpvs("");
    LangDumpValue(out, value, details);
    std::string text = SvPV_nolen(out);
    SvREFCNT_dec(out);
    return text;
}

TEST(DumpValue, DetailsAddFlagsOfNonStringsAndReferenceCounts)
{
    dTHX;
    SV *string = newSVpvs("abc");
    EXPECT_EQ(rendering(string, 0), "abc");
    EXPECT_EQ(rendering(string, 1), "abc(1)");

    SV *number = newSViv(5);
    // The expected flags are read from the value itself rather than written out, as their bits
    // depend on the Perl in use.
    char flags[16];
    snprintf(flags, sizeof(flags), "f=%08lX ", (unsigned long)SvFLAGS(number));
    EXPECT_EQ(rendering(number, 1), std::string(flags) + "5(1)");

    // A mortal value has a "t" after its reference count.
    SV *temporary = sv_2mortal(newSVpvs("t"));
    EXPECT_EQ(rendering(temporary, 1), "t(1t)");
    SvREFCNT_dec(string);
    SvREFCNT_dec(number);
}

TEST(DumpValue, ContainersCodeAndGlobs)
{
    dTHX;
    eval_pv("sub Zel::Test::named {} @Zel::Test::list = (1, undef); 1", TRUE);
    AV *list = get_av("Zel::Test::list", 0);
    EXPECT_EQ(rendering((SV *)list, 0), "(1,undef)");
    EXPECT_EQ(rendering((SV *)get_cv("Zel::Test::named", 0), 0), "&Zel::Test::named");
    EXPECT_EQ(rendering((SV *)gv_fetchpv("Zel::Test::list", 0, SVt_PVAV), 0),
              "*Zel::Test::list");
    // The last index goes from 1 to 3 and only 3 is stored, so index 2 is a real gap, unlike the
    // undef stored at 1. Through a reference the list has square brackets instead of round ones.
    av_extend(list, 3);
    av_store(list, 3, newSVpvs("after a gap"));
    EXPECT_EQ(rendering(sv_2mortal(newRV_inc((SV *)list)), 0),
              "[1,undef,undef,after a gap]")
        << "absent elements render as undef";
}

void
dumpSample(void *data)
{
    Arg *vector = (Arg *)data;
    LangDumpVec("label", 3, vector);
}

TEST(DumpVec, OneLineForEachElementThatIsThere)
{
    dTHX;
    Arg vector[3] = {newSVpvs("ab"), NULL, newSViv(5)};
    std::string text = CaptureStderr(dumpSample, vector);
    // Index 1 is NULL and gets no line, though the heading still counts three. The integer's flags
    // come twice: in lower case from the line and in upper case from the value's detailed
    // rendering.
    std::regex expected("label \\(3\\):\n"
                        " 0 0x[0-9a-f]+   PV f=[0-9a-f]{8} ab\\(1\\)\n"
                        " 2 0x[0-9a-f]+   IV f=[0-9a-f]{8} f=[0-9A-F]{8} 5\\(1\\)\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    SvREFCNT_dec(vector[0]);
    SvREFCNT_dec(vector[2]);
}

} // namespace
