// Static parameters of each type, definition lines, unknown names and the
// framework's own parameters.
#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <string>

// The registry is reached through static calls and outlives each test, so every test uses
// parameter names of its own. Within a test the order matters: a check reads the value left by the
// last accepted set.
TEST(InterfaceStatic, EachTypeReadsAndWritesThroughTheRegistry)
{
  // A type character creates the parameter with its initial text; '&' then adds a definition line
  // to it, so the creating call has to come first.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.int", 'i', "1"));
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.int", '&', "imin 0"));
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.int", '&', "imax 2"));
  EXPECT_EQ(Interface_Static::IVal("kit.int"), 1);
  EXPECT_STREQ(Interface_Static::CVal("kit.int"), "1");
  // An integer can be read in all three forms: 1 comes back as 1, "1" and 1.0.
  EXPECT_DOUBLE_EQ(Interface_Static::RVal("kit.int"), 1.0);
  EXPECT_TRUE(Interface_Static::SetIVal("kit.int", 2));
  EXPECT_FALSE(Interface_Static::SetIVal("kit.int", 3)); // beyond the bound: refused, value kept
  EXPECT_FALSE(Interface_Static::SetCVal("kit.int", "two"));
  // Neither the out-of-range 3 nor the unreadable "two" disturbs the 2 accepted before them.
  EXPECT_EQ(Interface_Static::IVal("kit.int"), 2);
  // The starting -1 is neither bound, so a limit reported as found but never written would show.
  // The first argument picks the bound: False the lower, True the upper.
  Standard_Integer aBound = -1;
  EXPECT_TRUE(Interface_Static::Static("kit.int")->IntegerLimit(Standard_False, aBound));
  EXPECT_EQ(aBound, 0);
  EXPECT_TRUE(Interface_Static::Static("kit.int")->IntegerLimit(Standard_True, aBound));
  EXPECT_EQ(aBound, 2);

  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.real", 'r', "0.25"));
  EXPECT_DOUBLE_EQ(Interface_Static::RVal("kit.real"), 0.25);
  EXPECT_TRUE(Interface_Static::SetRVal("kit.real", 0.1));
  EXPECT_DOUBLE_EQ(Interface_Static::RVal("kit.real"), 0.1);
  // The text form is the short decimal one: 0.1 reads back as "0.1", not as the long expansion of
  // the nearest double.
  EXPECT_STREQ(Interface_Static::CVal("kit.real"), "0.1");
  EXPECT_FALSE(Interface_Static::SetCVal("kit.real", "abc"));
  EXPECT_TRUE(Interface_Static::SetCVal("kit.real", "-2.5e3"));
  EXPECT_DOUBLE_EQ(Interface_Static::RVal("kit.real"), -2500.0);
  EXPECT_EQ(Interface_Static::IVal("kit.real"), -2500);

  // The type is given as a string here, not as a character as in the calls above, so that form of
  // Init is exercised too.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.text", "t", "hello"));
  EXPECT_STREQ(Interface_Static::CVal("kit.text"), "hello");
  EXPECT_TRUE(Interface_Static::SetCVal("kit.text", ""));
  EXPECT_STREQ(Interface_Static::CVal("kit.text"), "");
  EXPECT_STREQ(Interface_Static::Static("kit.text")->Family(), "TEST");
}

TEST(InterfaceStatic, EnumerationsAnswerByNumberAndByName)
{
  // Numbered from 1, texts compared without regard to case.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.unit", 'e', ""));
  for (const char* aLine : {"enum 1", "eval INCH", "eval MM", "eval ??", "eval FT"})
    ASSERT_TRUE(Interface_Static::Init("TEST", "kit.unit", '&', aLine)) << aLine;
  EXPECT_TRUE(Interface_Static::SetCVal("kit.unit", "MM"));
  EXPECT_EQ(Interface_Static::IVal("kit.unit"), 2);
  EXPECT_STREQ(Interface_Static::CVal("kit.unit"), "MM");
  // The stored text is the spelling of the definition, not that of the caller: "ft" selects case 4
  // and reads back as "FT".
  EXPECT_TRUE(Interface_Static::SetCVal("kit.unit", "ft"));
  EXPECT_STREQ(Interface_Static::CVal("kit.unit"), "FT");
  EXPECT_TRUE(Interface_Static::SetIVal("kit.unit", 3));
  EXPECT_STREQ(Interface_Static::CVal("kit.unit"), "??");
  // A text that names no case but reads as a number selects the case of that number, here 1 for
  // INCH.
  EXPECT_TRUE(Interface_Static::SetCVal("kit.unit", "1"));
  EXPECT_STREQ(Interface_Static::CVal("kit.unit"), "INCH");
  EXPECT_FALSE(Interface_Static::SetIVal("kit.unit", 0));
  EXPECT_FALSE(Interface_Static::SetCVal("kit.unit", "YARD"));
  // 0 lies below the starting number and YARD names no case; both refusals leave case 1 in place.
  EXPECT_EQ(Interface_Static::IVal("kit.unit"), 1);

  // Numbered from 0, texts given exactly.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.mode", 'e', ""));
  // The numbers are Off 0 and On 1, so 0 is a valid value here although kit.unit refuses it.
  for (const char* aLine : {"ematch 0", "eval Off", "eval On"})
    ASSERT_TRUE(Interface_Static::Init("TEST", "kit.mode", '&', aLine));
  EXPECT_TRUE(Interface_Static::SetIVal("kit.mode", 0));
  EXPECT_STREQ(Interface_Static::CVal("kit.mode"), "Off");
  EXPECT_FALSE(Interface_Static::SetCVal("kit.mode", "on"));
  EXPECT_TRUE(Interface_Static::SetCVal("kit.mode", "On"));
  EXPECT_EQ(Interface_Static::IVal("kit.mode"), 1);
  Standard_Integer aStart = 0, anEnd = 0;
  Standard_Boolean aMatch = Standard_False;
  // The end and the match flag start out different from the expected answers, so these checks show
  // that EnumDef wrote them.
  EXPECT_TRUE(Interface_Static::Static("kit.mode")->EnumDef(aStart, anEnd, aMatch));
  EXPECT_EQ(aStart, 0);
  EXPECT_EQ(anEnd, 1);
  EXPECT_TRUE(aMatch);
}

TEST(InterfaceStatic, UnknownNamesAndRefusedRegistrationsNeverRaise)
{
  // An unknown name reads as 0, 0.0 or an empty text, which a registered parameter can hold as
  // well. Only IsPresent or a null Static tells the two apart.
  EXPECT_EQ(Interface_Static::IVal("kit.nowhere"), 0);
  EXPECT_DOUBLE_EQ(Interface_Static::RVal("kit.nowhere"), 0.0);
  ASSERT_NE(Interface_Static::CVal("kit.nowhere"), nullptr);
  EXPECT_STREQ(Interface_Static::CVal("kit.nowhere"), "");
  EXPECT_TRUE(Interface_Static::Static("kit.nowhere").IsNull());
  EXPECT_FALSE(Interface_Static::IsPresent("kit.nowhere"));
  EXPECT_FALSE(Interface_Static::SetIVal("kit.nowhere", 1));
  EXPECT_FALSE(Interface_Static::SetRVal("kit.nowhere", 1.0));
  EXPECT_FALSE(Interface_Static::SetCVal("kit.nowhere", "x"));
  EXPECT_STREQ(Interface_Static::CVal(nullptr), "");

  // A second registration of a name keeps the first, and the definition
  // lines after it are refused instead of changing another parameter.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.once", 'i', "5"));
  EXPECT_FALSE(Interface_Static::Init("OTHER", "kit.once", 't', "text"));
  // The name exists, so its presence alone does not make a definition line acceptable. Had this
  // line been taken, its bound of 3 would make the set to 100 below fail.
  EXPECT_FALSE(Interface_Static::Init("OTHER", "kit.once", '&', "imax 3"));
  EXPECT_EQ(Interface_Static::IVal("kit.once"), 5);
  EXPECT_STREQ(Interface_Static::Static("kit.once")->Family(), "TEST");
  EXPECT_TRUE(Interface_Static::SetIVal("kit.once", 100)); // no bound was added

  // An unknown type character refuses the whole registration and leaves no half-made entry under
  // the name.
  EXPECT_FALSE(Interface_Static::Init("TEST", "kit.badtype", 'z', ""));
  EXPECT_FALSE(Interface_Static::IsPresent("kit.badtype"));
  EXPECT_FALSE(Interface_Static::Init("TEST", "", 'i', "1"));
  // An empty initial text is no obstacle to registering an integer. The three lines after it fail
  // for different reasons: a bound without a number, a bound that is not a number, and a case
  // given to a parameter that is no enumeration.
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.lines", 'i', ""));
  EXPECT_FALSE(Interface_Static::Init("TEST", "kit.lines", '&', "imin"));
  EXPECT_FALSE(Interface_Static::Init("TEST", "kit.lines", '&', "imin x"));
  EXPECT_FALSE(Interface_Static::Init("TEST", "kit.lines", '&', "eval On")); // not an enumeration
}

TEST(InterfaceStatic, TextHandlesAreShareableSnapshots)
{
  ASSERT_TRUE(Interface_Static::Init("TEST", "kit.shared", 't', "first"));
  const Handle(TCollection_HAsciiString) aTaken = Interface_Static::Static("kit.shared")->HStringValue();
  // Handles compare by identity, so this shows that two reads return the same string object, not
  // equal copies.
  EXPECT_EQ(aTaken, Interface_Static::Static("kit.shared")->HStringValue());
  // The set puts another string in the parameter and does not write into the one it held, which is
  // why aTaken still reads "first".
  Interface_Static::SetCVal("kit.shared", "second");
  EXPECT_STREQ(aTaken->ToCString(), "first");
  EXPECT_STREQ(Interface_Static::CVal("kit.shared"), "second");
  // A handle given to the parameter is held as it is.
  const Handle(TCollection_HAsciiString) aGiven = new TCollection_HAsciiString("given");
  EXPECT_TRUE(Interface_Static::Static("kit.shared")->SetHStringValue(aGiven));
  EXPECT_EQ(Interface_Static::Static("kit.shared")->HStringValue(), aGiven);
}

TEST(InterfaceStatic, StandardsRegistersTheFrameworkParametersOnce)
{
  Interface_Static::Standards();
  // One row holds what IVal, RVal and CVal should answer for the same parameter, so the
  // conversions between the forms are checked along with the initial values.
  struct Expected
  {
    const char* myName;
    Standard_Integer myInt;
    Standard_Real    myReal;
    const char*      myText;
  };
  // For an enumeration the text is the name of the case, so number 0 reads as "File" or "Off". A
  // real such as 0.0001 reads as integer 0. The table must be compared before the sets further
  // down, which change two of its parameters.
  const Expected aTable[] = {
    {"read.precision.mode", 0, 0.0, "File"},
    {"read.precision.val", 0, 0.0001, "0.0001"},
    {"read.maxprecision.mode", 0, 0.0, "Preferred"},
    {"read.maxprecision.val", 1, 1.0, "1."},
    {"read.surfacecurve.mode", 0, 0.0, "0"},
    {"read.encoderegularity.angle", 0, 0.01, "0.01"},
    {"read.stdsameparameter.mode", 0, 0.0, "Off"},
    {"write.precision.mode", 0, 0.0, "Average"},
    {"write.precision.val", 0, 0.0001, "0.0001"},
    {"write.surfacecurve.mode", 1, 1.0, "On"},
  };
  for (const Expected& anExp : aTable)
  {
    ASSERT_TRUE(Interface_Static::IsPresent(anExp.myName)) << anExp.myName;
    EXPECT_EQ(Interface_Static::IVal(anExp.myName), anExp.myInt) << anExp.myName;
    EXPECT_DOUBLE_EQ(Interface_Static::RVal(anExp.myName), anExp.myReal) << anExp.myName;
    EXPECT_STREQ(Interface_Static::CVal(anExp.myName), anExp.myText) << anExp.myName;
    EXPECT_STREQ(Interface_Static::Static(anExp.myName)->Family(), "XSTEP");
  }
  // The surface-curve modes -3..3 are accepted, others refused; the write
  // precision modes go from -1 to 2.
  EXPECT_TRUE(Interface_Static::SetIVal("read.surfacecurve.mode", -3));
  EXPECT_FALSE(Interface_Static::SetIVal("read.surfacecurve.mode", 4));
  EXPECT_TRUE(Interface_Static::SetIVal("write.precision.mode", -1));
  EXPECT_STREQ(Interface_Static::CVal("write.precision.mode"), "Least");
  EXPECT_FALSE(Interface_Static::SetIVal("write.precision.mode", 3));
  EXPECT_FALSE(Interface_Static::SetRVal("read.precision.val", -1.0));

  // A second call keeps the values set since.
  Interface_Static::Standards();
  // The initial value is 0, so a second registration that started afresh would show here.
  EXPECT_EQ(Interface_Static::IVal("read.surfacecurve.mode"), -3);
  // Both modes go back to 0, their number in the table, because the registry outlives this test.
  Interface_Static::SetIVal("read.surfacecurve.mode", 0);
  Interface_Static::SetIVal("write.precision.mode", 0);
}
