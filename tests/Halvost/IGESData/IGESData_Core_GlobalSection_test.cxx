/*
 * Takes an IGESData_GlobalSection through reading, editing and writing back. Init turns an
 * Interface_ParamSet into fields and reports to an Interface_Check, and Params turns the fields
 * into a parameter set again, which two tests feed to a second Init. Most reading tests start from
 * one complete list of texts, replace entries by position and read again. Positions count from 0
 * in that list but from 1 in the parameter set, so entry 12 is parameter 13. The remaining tests
 * cover the string, date and coordinate helpers that the section offers.
 */
#include <IGESData_GlobalSection.hxx>
#include <Interface_Check.hxx>
#include <Interface_ParamSet.hxx>
#include <Message_Msg.hxx>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Type and raw text of each parameter; the place in the vector decides which parameter it is, so
// the order matters.
typedef std::vector<std::pair<Interface_ParamType, std::string>> ParamTexts;

// The length -1 makes Append keep the address of the text and not a copy, so theTexts must live as
// long as the set is read. A temporary passed inside the call to Init does, since it lasts until
// the end of that full expression.
Handle(Interface_ParamSet) makeParams(const ParamTexts& theTexts)
{
  Handle(Interface_ParamSet) aSet = new Interface_ParamSet(30);
  for (const auto& aText : theTexts)
    aSet->Append(aText.second.c_str(), -1, aText.first, 0);
  return aSet;
}

// A complete version-11 global section as a file gives it.
ParamTexts fullSection()
{
  // Other tests overwrite entries by index: 0 and 1 are the delimiters, 6 the integer bits, 12 the
  // scale, 13 and 14 the unit flag and name, 16 the maximum line weight, 18 the resolution, 19 the
  // maximum coordinate and 22 the version. Adding or removing an entry would shift them.
  return {{Interface_ParamVoid, ""},
          {Interface_ParamVoid, ""},
          {Interface_ParamText, "6HSENDER"},
          {Interface_ParamText, "8Hpart.igs"},
          {Interface_ParamText, "3HSYS"},
          {Interface_ParamText, "4HV1.0"},
          {Interface_ParamInteger, "32"},
          {Interface_ParamInteger, "38"},
          {Interface_ParamInteger, "6"},
          {Interface_ParamInteger, "308"},
          {Interface_ParamInteger, "15"},
          {Interface_ParamText, "4HRECV"},
          {Interface_ParamReal, "1.0"},
          {Interface_ParamInteger, "2"},
          {Interface_ParamText, "2HMM"},
          {Interface_ParamInteger, "8"},
          {Interface_ParamReal, "1.5D-2"},
          {Interface_ParamText, "15H20050612.090307"},
          {Interface_ParamReal, "1.E-04"},
          {Interface_ParamReal, "1000."},
          {Interface_ParamText, "6HAUTHOR"},
          {Interface_ParamText, "7HCOMPANY"},
          {Interface_ParamInteger, "11"},
          {Interface_ParamInteger, "3"},
          {Interface_ParamText, "15H20060101.000000"},
          {Interface_ParamText, "4HPROT"}};
}

// Gives a null handle a text of its own, so a comparison fails readably where reading through the
// handle would crash, and null stays distinct from an empty string.
std::string text(const Handle(TCollection_HAsciiString)& theString)
{
  return theString.IsNull() ? std::string("<null>") : std::string(theString->ToCString());
}

// Looks for an exact key among messages of one severity only, so the same key raised as a warning
// is not found among the fails. Other messages may be present without disturbing the answer.
Standard_Boolean hasKey(const Handle(Interface_Check)& theCheck, const char* theKey, const Standard_Boolean theFail)
{
  const Standard_Integer aNb = theFail ? theCheck->NbFails() : theCheck->NbWarnings();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const std::string anOrig = theFail ? theCheck->CFail(i, Standard_False) : theCheck->CWarning(i, Standard_False);
    if (anOrig == theKey)
      return Standard_True;
  }
  return Standard_False;
}
} // namespace

TEST(IGESData_Core_GlobalSection, InitReadsEveryParameter)
{
  IGESData_GlobalSection  aG;
  Handle(Interface_Check) aCheck = new Interface_Check();
  aG.Init(makeParams(fullSection()), aCheck);
  EXPECT_EQ(0, aCheck->NbFails());
  EXPECT_EQ(0, aCheck->NbWarnings());
  // Both delimiters are void in the list, so these are the defaults.
  EXPECT_EQ(',', aG.Separator());
  EXPECT_EQ(';', aG.EndMark());
  // The count and its H are taken off the texts: 6HSENDER is stored as SENDER.
  EXPECT_EQ("SENDER", text(aG.SendName()));
  EXPECT_EQ("part.igs", text(aG.FileName()));
  EXPECT_EQ("SYS", text(aG.SystemId()));
  EXPECT_EQ("V1.0", text(aG.InterfaceVersion()));
  EXPECT_EQ(38, aG.MaxPower10Single());
  EXPECT_EQ(308, aG.MaxPower10Double());
  EXPECT_EQ("RECV", text(aG.ReceiveName()));
  EXPECT_DOUBLE_EQ(1.0, aG.Scale());
  EXPECT_EQ(2, aG.UnitFlag());
  EXPECT_EQ("MM", text(aG.UnitName()));
  EXPECT_EQ(8, aG.LineWeightGrad());
  // The exponent letter D is read like E: 1.5D-2 is 0.015.
  EXPECT_DOUBLE_EQ(0.015, aG.MaxLineWeight());
  EXPECT_EQ("20050612.090307", text(aG.Date()));
  EXPECT_DOUBLE_EQ(1.0e-4, aG.Resolution());
  EXPECT_TRUE(aG.HasMaxCoord());
  EXPECT_DOUBLE_EQ(1000.0, aG.MaxCoord());
  EXPECT_EQ("AUTHOR", text(aG.AuthorName()));
  EXPECT_EQ("COMPANY", text(aG.CompanyName()));
  EXPECT_EQ(11, aG.IGESVersion());
  EXPECT_EQ(3, aG.DraftingStandard());
  EXPECT_EQ("20060101.000000", text(aG.LastChangeDate()));
  EXPECT_EQ("PROT", text(aG.ApplicationProtocol()));
}

TEST(IGESData_Core_GlobalSection, InitDelimitersAndNumbers)
{
  ParamTexts aTexts = fullSection();
  // A delimiter may come as a counted text of one character, 1H/ for the slash.
  aTexts[0]         = {Interface_ParamText, "1H/"};
  aTexts[1]         = {Interface_ParamText, "1H;"};
  aTexts[12]        = {Interface_ParamVoid, ""};
  IGESData_GlobalSection aG;
  aG.Init(makeParams(aTexts), new Interface_Check());
  EXPECT_EQ('/', aG.Separator());
  EXPECT_EQ(';', aG.EndMark());
  // A void scale gives 1.0 and not 0.
  EXPECT_DOUBLE_EQ(1.0, aG.Scale());

  // A bare character of type Misc is accepted as a delimiter too, and below an integer is accepted
  // where a real is expected.
  aTexts[0]  = {Interface_ParamMisc, "#"};
  aTexts[12] = {Interface_ParamInteger, "2"};
  // The section aG is used again and still holds 1000 from the last Init, so a void entry must
  // clear the maximum coordinate and not merely skip it.
  aTexts[19] = {Interface_ParamVoid, ""};
  aG.Init(makeParams(aTexts), new Interface_Check());
  EXPECT_EQ('#', aG.Separator());
  EXPECT_DOUBLE_EQ(2.0, aG.Scale());
  EXPECT_FALSE(aG.HasMaxCoord());

  // Integers of any size are read without overflow.
  aTexts[6] = {Interface_ParamInteger, "99999999999999999999"};
  aG.Init(makeParams(aTexts), new Interface_Check());
  // Twenty digits do not fit, so the value stops at the largest 32-bit integer.
  EXPECT_EQ(2147483647, aG.IntegerBits());
}

TEST(IGESData_Core_GlobalSection, CountOfParameters)
{
  struct Case
  {
    Standard_Integer myVersion;
    Standard_Integer myNb;
    Standard_Boolean myFail;
    Standard_Boolean myWarning;
  };
  // The count expected depends on the version. Version 11 accepts 25 or 26 parameters, fails at 24
  // and warns at 27; version 10 accepts 24, fails at 23 and warns at 26. Too few is a fail, too
  // many only a warning.
  const Case aCases[] = {{11, 24, true, false}, {11, 25, false, false}, {11, 26, false, false},
                         {11, 27, false, true}, {10, 23, true, false},  {10, 24, false, false},
                         {10, 26, false, true}};
  for (const Case& aCase : aCases)
  {
    ParamTexts aTexts = fullSection();
    aTexts[22]        = {Interface_ParamInteger, std::to_string(aCase.myVersion)};
    // Cuts the list or fills it with void entries. The shortest case keeps 23 entries, so the
    // version at index 22 is still there to be read.
    aTexts.resize(static_cast<std::size_t>(aCase.myNb), {Interface_ParamVoid, ""});
    Handle(Interface_Check) aCheck = new Interface_Check();
    IGESData_GlobalSection  aG;
    aG.Init(makeParams(aTexts), aCheck);
    // Both severities share the key XSTEP_39, so each case looks for it in both lists.
    EXPECT_EQ(aCase.myFail, hasKey(aCheck, "XSTEP_39", true)) << aCase.myVersion << " " << aCase.myNb;
    EXPECT_EQ(aCase.myWarning, hasKey(aCheck, "XSTEP_39", false)) << aCase.myVersion << " " << aCase.myNb;
  }
}

TEST(IGESData_Core_GlobalSection, UnitFlagFromUnitName)
{
  struct Case
  {
    const char*      myFlag;
    const char*      myName; // nullptr: void
    Standard_Integer myResult;
    const char*      myFail;
    const char*      myWarning;
  };
  // Flag 3 leaves the unit to the name: MM turns it into 2, while an unknown name keeps 3 with a
  // warning. Flag 0 becomes 1 when the name is void, but stays 0 with a fail when the name is
  // unknown. Flag 4 stands even though the name says MM, without a message.
  const Case aCases[] = {{"3", "2HMM", 2, nullptr, nullptr},
                         {"3", "4HFURL", 3, nullptr, "XSTEP_49"},
                         {"0", nullptr, 1, nullptr, nullptr},
                         {"0", "4HFURL", 0, "XSTEP_48", nullptr},
                         {"4", "2HMM", 4, nullptr, nullptr}};
  for (const Case& aCase : aCases)
  {
    ParamTexts aTexts = fullSection();
    aTexts[13]        = {Interface_ParamInteger, aCase.myFlag};
    // Both branches must have the same pair type for the conditional, hence the explicit
    // std::string on each side.
    aTexts[14] = aCase.myName == nullptr ? std::make_pair(Interface_ParamVoid, std::string())
                                         : std::make_pair(Interface_ParamText, std::string(aCase.myName));
    Handle(Interface_Check) aCheck = new Interface_Check();
    IGESData_GlobalSection  aG;
    aG.Init(makeParams(aTexts), aCheck);
    EXPECT_EQ(aCase.myResult, aG.UnitFlag()) << aCase.myFlag;
    // Counting the messages as well as looking for the key shows that nothing else was reported.
    EXPECT_EQ(aCase.myFail != nullptr ? 1 : 0, aCheck->NbFails()) << aCase.myFlag;
    EXPECT_EQ(aCase.myWarning != nullptr ? 1 : 0, aCheck->NbWarnings()) << aCase.myFlag;
    if (aCase.myFail != nullptr)
    {
      EXPECT_TRUE(hasKey(aCheck, aCase.myFail, true));
    }
    if (aCase.myWarning != nullptr)
    {
      EXPECT_TRUE(hasKey(aCheck, aCase.myWarning, false));
    }
  }
}

TEST(IGESData_Core_GlobalSection, HollerithPrefixRemovedOnlyWhenCountMatches)
{
  // The prefix goes only if the number before H equals the count of characters after it. In 2HABC
  // three follow, not 2; in 12Hours Ltd eight follow, not 12; in AHB there is no number. The text
  // 9Hours Ltd. has exactly nine after the H, so it does lose its start: a name of that shape
  // cannot be told from a counted text.
  const std::pair<const char*, const char*> aCases[] = {{"5HHello", "Hello"}, {"Hello", "Hello"},
                                                        {"AHB", "AHB"},       {"12H", "12H"},
                                                        {"3HABC", "ABC"},     {"2HABC", "2HABC"},
                                                        {"12Hours Ltd", "12Hours Ltd"},
                                                        {"9Hours Ltd.", "ours Ltd."}};
  for (const auto& aCase : aCases)
  {
    Handle(TCollection_HAsciiString) anIn  = new TCollection_HAsciiString(aCase.first);
    Handle(TCollection_HAsciiString) anOut = IGESData_GlobalSection::TranslatedFromHollerith(anIn);
    EXPECT_EQ(aCase.second, text(anOut)) << aCase.first;
    // The result is a new string even when the text did not change, so editing it leaves the
    // argument alone.
    EXPECT_NE(anIn, anOut);
  }
  EXPECT_TRUE(IGESData_GlobalSection::TranslatedFromHollerith(nullptr).IsNull());

  IGESData_GlobalSection aG;
  // The setters pass their text through the same rule, so a plain name and its counted form are
  // both accepted, and null clears the field.
  aG.SetCompanyName(new TCollection_HAsciiString("12Hours Ltd"));
  EXPECT_EQ("12Hours Ltd", text(aG.CompanyName()));
  aG.SetAuthorName(new TCollection_HAsciiString("4HJohn"));
  EXPECT_EQ("John", text(aG.AuthorName()));
  aG.SetAuthorName(nullptr);
  EXPECT_TRUE(aG.AuthorName().IsNull());
}

TEST(IGESData_Core_GlobalSection, DateStrings)
{
  // The last argument picks the form: 0 writes a two-digit year, -1 a four-digit one, and 1 adds
  // dashes and a colon for reading. Single digits are padded with a zero.
  EXPECT_EQ("050612.090307", text(IGESData_GlobalSection::NewDateString(2005, 6, 12, 9, 3, 7, 0)));
  EXPECT_EQ("20050612.090307", text(IGESData_GlobalSection::NewDateString(2005, 6, 12, 9, 3, 7, -1)));
  EXPECT_EQ("2005-06-12:09-03-07", text(IGESData_GlobalSection::NewDateString(2005, 6, 12, 9, 3, 7, 1)));

  // A two-digit year needs a century: 99 becomes 1999, while 79 becomes 2079. A date that already
  // has four digits stays as it is.
  const std::pair<const char*, const char*> aStored[] = {{"990102.030405", "19990102.030405"},
                                                         {"790102.030405", "20790102.030405"},
                                                         {"20050612.090307", "20050612.090307"}};
  for (const auto& aCase : aStored)
    EXPECT_EQ(aCase.second, text(IGESData_GlobalSection::NewDateString(new TCollection_HAsciiString(aCase.first), -1)));
  EXPECT_EQ("2005-06-12:09-03-07",
            text(IGESData_GlobalSection::NewDateString(new TCollection_HAsciiString("050612.090307"), 1)));

  // Fourteen characters match neither the 13 of the short form nor the 15 of the long one. The
  // next text has 13 but no point. Both come back as the very same handle, not as a copy.
  Handle(TCollection_HAsciiString) aFourteen = new TCollection_HAsciiString("0506120.090307");
  EXPECT_EQ(aFourteen, IGESData_GlobalSection::NewDateString(aFourteen, -1));
  Handle(TCollection_HAsciiString) aNoPoint = new TCollection_HAsciiString("0506120090307");
  EXPECT_EQ(aNoPoint, IGESData_GlobalSection::NewDateString(aNoPoint, 1));

  IGESData_GlobalSection aG;
  aG.SetLastChangeDate();
  ASSERT_TRUE(aG.HasLastChangeDate());
  // Eight digits of date, a point and six of time make 15 characters, with the point in place 9
  // counting from 1.
  EXPECT_EQ(15, aG.LastChangeDate()->Length());
  EXPECT_EQ('.', aG.LastChangeDate()->Value(9));
  aG.SetLastChangeDate(new TCollection_HAsciiString("990102.030405"));
  // Without an argument the setter fills in a missing date only; the one given just above is kept,
  // in its short form.
  aG.SetLastChangeDate();
  EXPECT_EQ("990102.030405", text(aG.LastChangeDate()));
}

TEST(IGESData_Core_GlobalSection, ParamsReadBackByInit)
{
  IGESData_GlobalSection aG;
  aG.Init(makeParams(fullSection()), new Interface_Check());
  aG.SetSeparator('/');
  aG.SetEndMark('#');
  // Three hundred characters need a count of three digits, and the whole text must pass through
  // writing and reading.
  const std::string aLong(300, 'a');
  aG.SetAuthorName(new TCollection_HAsciiString(aLong.c_str()));

  const Handle(Interface_ParamSet) aParams = aG.Params();
  ASSERT_EQ(26, aParams->NbParams());
  // Other delimiters than the defaults are written as Hollerith texts, so
  // that the reader does not take them for delimiters.
  EXPECT_STREQ("1H/", aParams->Param(1).CValue());
  EXPECT_STREQ("1H#", aParams->Param(2).CValue());
  EXPECT_EQ(Interface_ParamText, aParams->Param(1).ParamType());
  // Long strings are not cut.
  EXPECT_EQ("300H" + aLong, std::string(aParams->Param(21).CValue()));

  Handle(Interface_Check) aCheck = new Interface_Check();
  IGESData_GlobalSection  aBack;
  // The written set is read into a fresh section, so a value found there can only have come
  // through the parameters.
  aBack.Init(aParams, aCheck);
  EXPECT_EQ(0, aCheck->NbFails());
  EXPECT_EQ('/', aBack.Separator());
  EXPECT_EQ('#', aBack.EndMark());
  EXPECT_EQ("SENDER", text(aBack.SendName()));
  EXPECT_EQ(aLong, text(aBack.AuthorName()));
  EXPECT_EQ("COMPANY", text(aBack.CompanyName()));
  EXPECT_DOUBLE_EQ(1.0, aBack.Scale());
  // Reals pass through text on the way; EXPECT_DOUBLE_EQ allows a few units in the last place.
  EXPECT_DOUBLE_EQ(0.015, aBack.MaxLineWeight());
  EXPECT_DOUBLE_EQ(1.0e-4, aBack.Resolution());
  EXPECT_DOUBLE_EQ(1000.0, aBack.MaxCoord());
  EXPECT_EQ(8, aBack.LineWeightGrad());
  EXPECT_EQ(3, aBack.DraftingStandard());
  EXPECT_EQ("20060101.000000", text(aBack.LastChangeDate()));
  EXPECT_EQ("PROT", text(aBack.ApplicationProtocol()));
}

TEST(IGESData_Core_GlobalSection, ParamsKeepsTheApplicationProtocolInPlace26)
{
  IGESData_GlobalSection aG;
  aG.Init(makeParams(fullSection()), new Interface_Check());
  // Default delimiters are written as void entries, the way fullSection gives them.
  EXPECT_EQ(Interface_ParamVoid, aG.Params()->Param(1).ParamType());
  EXPECT_EQ(Interface_ParamVoid, aG.Params()->Param(2).ParamType());

  // Without the date, place 25 must still be written as void, or the protocol would move up and be
  // read back as a date.
  aG.SetLastChangeDate(nullptr);
  Handle(Interface_ParamSet) aParams = aG.Params();
  ASSERT_EQ(26, aParams->NbParams());
  EXPECT_EQ(Interface_ParamVoid, aParams->Param(25).ParamType());
  EXPECT_STREQ("4HPROT", aParams->Param(26).CValue());
  IGESData_GlobalSection aBack;
  aBack.Init(aParams, new Interface_Check());
  EXPECT_FALSE(aBack.HasLastChangeDate());
  EXPECT_EQ("PROT", text(aBack.ApplicationProtocol()));

  aG.SetApplicationProtocol(nullptr);
  // With both the date and the protocol gone nothing follows place 24, so the two last places are
  // left out.
  EXPECT_EQ(24, aG.Params()->NbParams());
}

TEST(IGESData_Core_GlobalSection, MaximumCoordinate)
{
  IGESData_GlobalSection aG;
  // A negative maximum means that none is known; the flag turns false and the value reads 0.
  aG.SetMaxCoord(-1.0);
  EXPECT_FALSE(aG.HasMaxCoord());
  EXPECT_DOUBLE_EQ(0.0, aG.MaxCoord());
  // The largest absolute coordinate counts: 3, 2 and 5 give 5.
  aG.MaxMaxCoords(gp_XYZ(-3.0, 2.0, 5.0));
  EXPECT_TRUE(aG.HasMaxCoord());
  EXPECT_DOUBLE_EQ(5.0, aG.MaxCoord());
  // The sign is dropped here too, so -7 raises the maximum from 5 to 7, while the 1 given next is
  // smaller and changes nothing.
  aG.MaxMaxCoord(-7.0);
  EXPECT_DOUBLE_EQ(7.0, aG.MaxCoord());
  aG.MaxMaxCoord(1.0);
  EXPECT_DOUBLE_EQ(7.0, aG.MaxCoord());
}

TEST(IGESData_Core_GlobalSection, CopyRefsOwnsItsStrings)
{
  IGESData_GlobalSection aG;
  aG.SetSendName(new TCollection_HAsciiString("S"));
  IGESData_GlobalSection aCopy(aG);
  // Copying the section copies handles, so both share one string and an edit through either would
  // show in the other. CopyRefs gives the copy strings of its own with the same text.
  EXPECT_EQ(aG.SendName(), aCopy.SendName());
  aCopy.CopyRefs();
  EXPECT_NE(aG.SendName(), aCopy.SendName());
  EXPECT_EQ("S", text(aCopy.SendName()));
}

// Reals whose exponents lie beyond the doubles keep their defaults, each
// with a warning; the other parameters are read as given.
TEST(IGESData_Core_GlobalSection, RealsBeyondTheDoublesKeepTheirDefaults)
{
  ParamTexts aTexts = fullSection();
  aTexts[12]        = {Interface_ParamReal, "1.0E999"};
  aTexts[16]        = {Interface_ParamReal, "-1.D400"};
  // This exponent is within range, so the resolution shows that a refused neighbour does not stop
  // the reading.
  aTexts[18]        = {Interface_ParamReal, "1.E-04"};
  aTexts[19]        = {Interface_ParamReal, "5.E7959"};
  IGESData_GlobalSection  aG;
  Handle(Interface_Check) aCheck = new Interface_Check();
  aG.Init(makeParams(aTexts), aCheck);
  EXPECT_DOUBLE_EQ(1.0, aG.Scale());
  EXPECT_DOUBLE_EQ(0.0, aG.MaxLineWeight());
  EXPECT_DOUBLE_EQ(1.0e-4, aG.Resolution());
  // A refused maximum coordinate counts as absent, so no infinite value reaches the section.
  EXPECT_FALSE(aG.HasMaxCoord());
  EXPECT_EQ(0, aCheck->NbFails());
  EXPECT_EQ(3, aCheck->NbWarnings());
  // The key is the original form of the message, so its %d is still there in place of the
  // parameter number.
  EXPECT_TRUE(hasKey(aCheck, "Global section, parameter %d : not a finite Real", Standard_False));
  EXPECT_EQ("2HMM", std::string("2H") + text(aG.UnitName()));
}
