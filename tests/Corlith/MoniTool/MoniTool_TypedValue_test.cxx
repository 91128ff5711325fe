// Typed values: what each kind accepts, and what a refused value leaves.
#include <MoniTool_TypedValue.hxx>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Serves as the check function of a text value below. An empty text passes, since the loop meets
// no character to refuse.
Standard_Boolean isUpperCase(const Handle(TCollection_HAsciiString)& theValue)
{
  for (const char* aChar = theValue->ToCString(); *aChar != '\0'; ++aChar)
    if (*aChar < 'A' || *aChar > 'Z')
      return Standard_False;
  return Standard_True;
}
} // namespace

TEST(MoniToolTypedValue, EachKindAcceptsOnlyItsValues)
{
  struct Case
  {
    MoniTool_ValueType myType;
    const char*        myValue;
    bool               myAccepted;
  };
  // Blanks around an integer are tolerated, but trailing characters are not: " -3 " passes and
  // "12x" fails. 99999999999 is beyond a 32-bit integer. An empty text is a value for the text
  // kind but not for the integer kind, and the void kind refuses even "x".
  const Case aTable[] = {
    {MoniTool_ValueInteger, "12", true},    {MoniTool_ValueInteger, " -3 ", true},
    {MoniTool_ValueInteger, "1.5", false},  {MoniTool_ValueInteger, "12x", false},
    {MoniTool_ValueInteger, "", false},     {MoniTool_ValueInteger, "99999999999", false},
    {MoniTool_ValueReal, "1.5e3", true},    {MoniTool_ValueReal, "7", true},
    {MoniTool_ValueReal, "1.5.2", false},   {MoniTool_ValueReal, "inf", false},
    {MoniTool_ValueText, "", true},         {MoniTool_ValueText, "any text", true},
    {MoniTool_ValueMisc, "1 2 3", true},    {MoniTool_ValueVoid, "x", false},
  };
  for (const Case& aCase : aTable)
  {
    // A new value for each row keeps the rows independent: IsSetValue then tells whether this one
    // set took effect, not an earlier one.
    Handle(MoniTool_TypedValue) aValue = new MoniTool_TypedValue("v", aCase.myType);
    EXPECT_EQ(aValue->SetCStringValue(aCase.myValue), aCase.myAccepted) << aCase.myType << " '" << aCase.myValue << "'";
    EXPECT_EQ(aValue->IsSetValue(), aCase.myAccepted) << aCase.myType << " '" << aCase.myValue << "'";
  }

  Handle(MoniTool_TypedValue) anInt = new MoniTool_TypedValue("i", MoniTool_ValueInteger, "+4");
  EXPECT_STREQ(anInt->CStringValue(), "4"); // stored in decimal
  EXPECT_EQ(anInt->IntegerValue(), 4);
  EXPECT_DOUBLE_EQ(anInt->RealValue(), 4.0);
  // A null handle is refused; emptying the value has its own call, ClearValue.
  EXPECT_FALSE(anInt->SetHStringValue(Handle(TCollection_HAsciiString)()));
  anInt->ClearValue();
  // After clearing, the getters answer with an empty text and 0. Since 0 can also be a real value,
  // IsSetValue is what tells an unset integer from a zero.
  EXPECT_FALSE(anInt->IsSetValue());
  EXPECT_STREQ(anInt->CStringValue(), "");
  EXPECT_EQ(anInt->IntegerValue(), 0);
}

TEST(MoniToolTypedValue, BoundsLengthAndCheckFunctionRefuseValues)
{
  Handle(MoniTool_TypedValue) anInt = new MoniTool_TypedValue("i", MoniTool_ValueInteger);
  // False sets the lower bound and True the upper one. Both are inclusive: 11 is accepted, while
  // 12 and 0 are refused and 11 stays.
  anInt->SetIntegerLimit(Standard_False, 1);
  anInt->SetIntegerLimit(Standard_True, 11);
  EXPECT_TRUE(anInt->SetIntegerValue(11));
  EXPECT_FALSE(anInt->SetIntegerValue(12));
  EXPECT_FALSE(anInt->SetIntegerValue(0));
  EXPECT_EQ(anInt->IntegerValue(), 11);
  EXPECT_STREQ(anInt->Definition().ToCString(), "Integer >= 1 <= 11");

  Handle(MoniTool_TypedValue) aReal = new MoniTool_TypedValue("r", MoniTool_ValueReal);
  aReal->SetRealLimit(Standard_False, 0.0);
  EXPECT_TRUE(aReal->SetRealValue(0.1));
  EXPECT_STREQ(aReal->CStringValue(), "0.1");
  // The bound is compared without tolerance, so even -1e-9 is refused against a minimum of 0.0.
  EXPECT_FALSE(aReal->SetRealValue(-1e-9));
  EXPECT_DOUBLE_EQ(aReal->RealValue(), 0.1);

  Handle(MoniTool_TypedValue) aText = new MoniTool_TypedValue("t", MoniTool_ValueText);
  // The length limit and the check function both have to be met: "AB" is all upper case but too
  // long, "a" is short enough but fails isUpperCase.
  aText->SetMaxLength(1);
  aText->SetSatisfies(isUpperCase, "IsUpperCase");
  EXPECT_TRUE(aText->SetCStringValue("A"));
  EXPECT_FALSE(aText->SetCStringValue("AB"));
  EXPECT_FALSE(aText->SetCStringValue("a"));
  EXPECT_STREQ(aText->CStringValue(), "A");
  EXPECT_STREQ(aText->SatisfiesName().ToCString(), "IsUpperCase");
  // A handle accepted as it is, so that holders share it.
  const Handle(TCollection_HAsciiString) aShared = new TCollection_HAsciiString("Z");
  EXPECT_TRUE(aText->SetHStringValue(aShared));
  EXPECT_EQ(aText->HStringValue(), aShared);
}

TEST(MoniToolTypedValue, EnumerationsWithExplicitNumbers)
{
  Handle(MoniTool_TypedValue) anEnum = new MoniTool_TypedValue("e", MoniTool_ValueEnum);
  // Numbering starts at 0 with exact matching. The explicit numbers below leave a gap at 1, which
  // the later checks rely on.
  anEnum->StartEnum(0, Standard_True);
  EXPECT_TRUE(anEnum->AddEnumValue("Void", 0));
  EXPECT_TRUE(anEnum->AddEnumValue("Entity", 2));
  EXPECT_TRUE(anEnum->AddEnum("Next")); // after the highest number: 3
  EXPECT_FALSE(anEnum->AddEnumValue("Void", 5));  // text already used
  EXPECT_FALSE(anEnum->AddEnumValue("Other", 2)); // number already used

  Standard_Integer aStart = -1, anEnd = -1;
  Standard_Boolean aMatch = Standard_False;
  ASSERT_TRUE(anEnum->EnumDef(aStart, anEnd, aMatch));
  EXPECT_EQ(aStart, 0);
  EXPECT_EQ(anEnd, 3);
  EXPECT_STREQ(anEnum->EnumVal(2), "Entity");
  // 1 lies between the start 0 and the end 3 but has no case, so it yields an empty text and is
  // refused as a value below. Being within the range is not enough.
  EXPECT_STREQ(anEnum->EnumVal(1), "");
  EXPECT_EQ(anEnum->EnumCase("Next"), 3);
  EXPECT_EQ(anEnum->EnumCase("next"), -1); // exact match: below every case
  EXPECT_FALSE(anEnum->SetIntegerValue(1));
  // No case is called "2", so the text is read as a case number, and the value then reads back as
  // "Entity".
  EXPECT_TRUE(anEnum->SetCStringValue("2"));
  EXPECT_STREQ(anEnum->CStringValue(), "Entity");
  EXPECT_EQ(anEnum->IntegerValue(), 2);
  EXPECT_STREQ(anEnum->Definition().ToCString(), "Enum ematch 0 0:Void 2:Entity 3:Next");

  Standard_Integer aNot = 0;
  Handle(MoniTool_TypedValue) aText = new MoniTool_TypedValue("t");
  // A value that is no enumeration answers False. The same variable can stand for both numbers
  // because neither is read afterwards.
  EXPECT_FALSE(aText->EnumDef(aNot, aNot, aMatch));
}
