// Diameter dimension (type 206, form 0): the dimension text, a first
// leader, an optional second leader and the centre of the dimensioned arc.
#ifndef IGESDimen_DiameterDimension_HeaderFile
#define IGESDimen_DiameterDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_DiameterDimension, IGESData_IGESEntity)

class IGESDimen_DiameterDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_DiameterDimension();

  // Stores every value as given; sets type 206, form 0.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Handle(IGESDimen_LeaderArrow)& theFirstLeader,
                            const Handle(IGESDimen_LeaderArrow)& theSecondLeader,
                            const gp_XY&                         theCenter);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  const Handle(IGESDimen_LeaderArrow)& FirstLeader() const noexcept { return myFirstLeader; }
  Standard_Boolean                     HasSecondLeader() const noexcept { return !mySecondLeader.IsNull(); }
  const Handle(IGESDimen_LeaderArrow)& SecondLeader() const noexcept { return mySecondLeader; }
  gp_Pnt2d                             Center() const { return gp_Pnt2d(myCenter); }
  // The centre at Z 0 moved by the whole location, its Z dropped.
  Standard_EXPORT gp_Pnt2d TransformedCenter() const;

  DEFINE_STANDARD_RTTI(IGESDimen_DiameterDimension)

private:
  Handle(IGESDimen_GeneralNote) myNote;
  Handle(IGESDimen_LeaderArrow) myFirstLeader;
  Handle(IGESDimen_LeaderArrow) mySecondLeader;
  gp_XY                         myCenter;
};

#endif
