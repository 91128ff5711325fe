// Flag note (type 208, form 0): a general note drawn in a flag with a tip,
// placed at a lower-left corner, rotated by an angle, with any number of
// leaders.  The flag's sizes are derived from the text boxes of the note.
#ifndef IGESDimen_FlagNote_HeaderFile
#define IGESDimen_FlagNote_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_HArray1OfLeaderArrow.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_FlagNote, IGESData_IGESEntity)

class IGESDimen_FlagNote : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_FlagNote();

  // Stores the values (the leaders shared; null for none) and sets type
  // 208, form 0.  Raises Standard_DimensionMismatch for leaders not numbered
  // from 1; nothing is stored then.
  Standard_EXPORT void Init(const gp_XYZ&                                 theLowerLeft,
                            const Standard_Real                           theAngle,
                            const Handle(IGESDimen_GeneralNote)&          theNote,
                            const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders);

  gp_Pnt LowerLeftCorner() const { return gp_Pnt(myLowerLeft); }
  // The corner moved by the whole location.
  Standard_EXPORT gp_Pnt               TransformedLowerLeftCorner() const;
  Standard_Real                        Angle() const noexcept { return myAngle; }
  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }

  // 0 without leaders.
  Standard_EXPORT Standard_Integer NbLeaders() const;
  // Leader theIndex, 1 to NbLeaders() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESDimen_LeaderArrow) Leader(const Standard_Integer theIndex) const;

  // Derived from the note's text boxes; all 0.0 without a note or for a
  // note without strings.
  // The greatest box height.
  Standard_EXPORT Standard_Real CharacterHeight() const;
  // Twice the character height.
  Standard_EXPORT Standard_Real Height() const;
  // The sum of the box widths.
  Standard_EXPORT Standard_Real TextWidth() const;
  // The text width plus 0.4 times the character height.
  Standard_EXPORT Standard_Real Length() const;
  // Half the height over the tangent of 35 degrees.
  Standard_EXPORT Standard_Real TipLength() const;

  DEFINE_STANDARD_RTTI(IGESDimen_FlagNote)

private:
  gp_XYZ                                 myLowerLeft;
  Standard_Real                          myAngle = 0.0;
  Handle(IGESDimen_GeneralNote)          myNote;
  Handle(IGESDimen_HArray1OfLeaderArrow) myLeaders;
};

#endif
