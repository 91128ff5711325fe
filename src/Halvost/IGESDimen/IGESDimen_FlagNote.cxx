/*
 * Stores a flag note and computes the flag's sizes from the text boxes of its general note.
 * CharacterHeight and TextWidth read the boxes; Height, Length and TipLength build on those two.
 * No size is kept, so each call reflects the note as it is at that moment. The angle is stored but
 * enters none of the sizes.
 */
#include <IGESDimen_FlagNote.hxx>

#include <IGESDimen_ToolSupport.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(IGESDimen_FlagNote, IGESData_IGESEntity)

IGESDimen_FlagNote::IGESDimen_FlagNote() : myLowerLeft(0.0, 0.0, 0.0) {}

void IGESDimen_FlagNote::Init(const gp_XYZ&                                 theLowerLeft,
                              const Standard_Real                           theAngle,
                              const Handle(IGESDimen_GeneralNote)&          theNote,
                              const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders)
{
  if (!theLeaders.IsNull() && theLeaders->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDimen_FlagNote : Init");
  myLowerLeft = theLowerLeft;
  myAngle     = theAngle;
  myNote      = theNote;
  myLeaders   = theLeaders;
  InitTypeAndForm(208, 0);
}

gp_Pnt IGESDimen_FlagNote::TransformedLowerLeftCorner() const
{
  return gp_Pnt(IGESDimen_ToolSupport::Transformed(*this, myLowerLeft));
}

Standard_Integer IGESDimen_FlagNote::NbLeaders() const { return myLeaders.IsNull() ? 0 : myLeaders->Length(); }

Handle(IGESDimen_LeaderArrow) IGESDimen_FlagNote::Leader(const Standard_Integer theIndex) const
{
  // NbLeaders() is 0 for a null list, so this test also keeps the line below from using a null
  // handle.
  if (theIndex < 1 || theIndex > NbLeaders())
    throw Standard_OutOfRange();
  return myLeaders->Value(theIndex);
}

Standard_Real IGESDimen_FlagNote::CharacterHeight() const
{
  const Standard_Integer aNb = myNote.IsNull() ? 0 : myNote->NbStrings();
  if (aNb < 1)
    return 0.0;
  // Starts from the first box, not from 0.0, so the result is a real box height of the note even
  // if the heights are negative.
  Standard_Real aRes = myNote->BoxHeight(1);
  for (Standard_Integer i = 2; i <= aNb; ++i)
    if (myNote->BoxHeight(i) > aRes)
      aRes = myNote->BoxHeight(i);
  return aRes;
}

Standard_Real IGESDimen_FlagNote::Height() const { return 2.0 * CharacterHeight(); }

Standard_Real IGESDimen_FlagNote::TextWidth() const
{
  const Standard_Integer aNb  = myNote.IsNull() ? 0 : myNote->NbStrings();
  Standard_Real          aRes = 0.0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aRes += myNote->BoxWidth(i);
  return aRes;
}

// For boxes 10 and 8 wide, 2 and 3 high: the text width is 18, the character height 3, the length
// 18 + 0.4 * 3 = 19.2.
Standard_Real IGESDimen_FlagNote::Length() const { return TextWidth() + 0.4 * CharacterHeight(); }

// The angle is in radians, as std::tan expects. A character height of 3 gives a height of 6 and a
// tip of 0.5 * 6 / 0.7002, about 4.28.
Standard_Real IGESDimen_FlagNote::TipLength() const
{
  // 35 degrees.
  return 0.5 * (Height() / std::tan(0.6108652381980153));
}
