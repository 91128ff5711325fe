// Curve dimension (type 204, form 0): the dimension text, one or two
// measured curves (any entity), two leaders and two optional witness lines.
#ifndef IGESDimen_CurveDimension_HeaderFile
#define IGESDimen_CurveDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_WitnessLine.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_CurveDimension, IGESData_IGESEntity)

class IGESDimen_CurveDimension : public IGESData_IGESEntity
{
public:
  // The entity gets its parts, type and form from Init, as the constructor body is empty.
  Standard_EXPORT IGESDimen_CurveDimension();

  // Stores every value as given; sets type 204, form 0.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESData_IGESEntity)&   theFirstCurve,
                            const Handle(IGESData_IGESEntity)&   theSecondCurve,
                            const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                            const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                            const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                            const Handle(IGESDimen_WitnessLine)& theSecondWitness);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  // Typed as the base entity because the curve may be of any kind; a caller that needs a certain
  // curve class must downcast the handle and test the result.
  const Handle(IGESData_IGESEntity)&   FirstCurve() const noexcept { return myFirstCurve; }
  // Tells a dimension of one curve from a dimension of two: Init given a null second curve makes
  // this false, and SecondCurve() then returns that null handle.
  Standard_Boolean                     HasSecondCurve() const noexcept { return !mySecondCurve.IsNull(); }
  const Handle(IGESData_IGESEntity)&   SecondCurve() const noexcept { return mySecondCurve; }
  // Leaders have no Has query, so null has to be tested on the returned handle.
  const Handle(IGESDimen_LeaderArrow)& FirstLeader() const noexcept { return myFirstLeader; }
  const Handle(IGESDimen_LeaderArrow)& SecondLeader() const noexcept { return mySecondLeader; }
  // Looks at the first side only; the answer says nothing about the second witness line.
  Standard_Boolean                     HasFirstWitnessLine() const noexcept { return !myFirstWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& FirstWitnessLine() const noexcept { return myFirstWitness; }
  Standard_Boolean                     HasSecondWitnessLine() const noexcept { return !mySecondWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& SecondWitnessLine() const noexcept { return mySecondWitness; }

  DEFINE_STANDARD_RTTI(IGESDimen_CurveDimension)

private:
  // The seven handles start null and are replaced together by Init, so a second Init leaves no
  // part from the first and drops this entity's references to the old ones.
  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESData_IGESEntity)   myFirstCurve;
  Handle(IGESData_IGESEntity)   mySecondCurve;
  Handle(IGESDimen_LeaderArrow) myFirstLeader;
  Handle(IGESDimen_LeaderArrow) mySecondLeader;
  Handle(IGESDimen_WitnessLine) myFirstWitness;
  Handle(IGESDimen_WitnessLine) mySecondWitness;
};

#endif
