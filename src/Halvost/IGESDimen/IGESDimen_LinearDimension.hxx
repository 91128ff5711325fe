// Linear dimension (type 216; form 0 undetermined, 1 diameter, 2 radius):
// the dimension text, two leaders and two optional witness lines.
#ifndef IGESDimen_LinearDimension_HeaderFile
#define IGESDimen_LinearDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_WitnessLine.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_LinearDimension, IGESData_IGESEntity)

class IGESDimen_LinearDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_LinearDimension();

  // Stores every value as given; sets type 216, keeping the form.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                            const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                            const Handle(IGESDimen_WitnessLine)& theFirstWitness,
                            const Handle(IGESDimen_WitnessLine)& theSecondWitness);

  // Form 0 to 2; any other raises Standard_OutOfRange.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  const Handle(IGESDimen_LeaderArrow)& FirstLeader() const noexcept { return myFirstLeader; }
  const Handle(IGESDimen_LeaderArrow)& SecondLeader() const noexcept { return mySecondLeader; }
  Standard_Boolean                     HasFirstWitness() const noexcept { return !myFirstWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& FirstWitness() const noexcept { return myFirstWitness; }
  Standard_Boolean                     HasSecondWitness() const noexcept { return !mySecondWitness.IsNull(); }
  const Handle(IGESDimen_WitnessLine)& SecondWitness() const noexcept { return mySecondWitness; }

  DEFINE_STANDARD_RTTI(IGESDimen_LinearDimension)

private:
  // The copy carries any form that reading accepted.
  friend class IGESDimen_ToolLinearDimension;

  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESDimen_LeaderArrow) myFirstLeader;
  Handle(IGESDimen_LeaderArrow) mySecondLeader;
  Handle(IGESDimen_WitnessLine) myFirstWitness;
  Handle(IGESDimen_WitnessLine) mySecondWitness;
};

#endif
