// What a constrained filling measures at one corner of its chain: the gap
// between the two boundary ends that meet there, the opening angle between
// the two boundaries (pi for a smooth continuation), whether both carry
// normals and the angle between those normals, and whether the corner is
// to be killed, that is whether the boundary derivatives at the corner are
// to be reduced, and by which factor.
#ifndef GeomFill_CornerState_HeaderFile
#define GeomFill_CornerState_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <cfloat>

class GeomFill_CornerState
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_CornerState() noexcept = default;

  Standard_Real Gap() const noexcept { return myGap; }
  void          Gap(const Standard_Real G) noexcept { myGap = G; }

  Standard_Real TgtAng() const noexcept { return myTgtAng; }
  void          TgtAng(const Standard_Real Ang) noexcept { myTgtAng = Ang; }

  Standard_Boolean HasConstraint() const noexcept { return myConstrained; }
  void             Constraint() noexcept { myConstrained = Standard_True; }

  Standard_Real NorAng() const noexcept { return myNorAng; }
  void          NorAng(const Standard_Real Ang) noexcept { myNorAng = Ang; }

  //! Whether the corner is constrained and marked to kill; Scale receives
  //! the kill scale in every case.
  Standard_Boolean IsToKill(Standard_Real& Scale) const noexcept
  {
    Scale = myKillScale;
    return myConstrained && !myIntact;
  }
  //! Marks the corner, its boundary derivatives to be reduced by Scale.
  void DoKill(const Standard_Real Scale) noexcept
  {
    myKillScale = Scale;
    myIntact    = Standard_False;
  }

private:
  Standard_Real    myGap         = DBL_MAX;
  Standard_Real    myTgtAng      = 0.0;
  Standard_Boolean myConstrained = Standard_False;
  Standard_Real    myNorAng      = 0.0;
  Standard_Real    myKillScale   = 1.0;
  Standard_Boolean myIntact      = Standard_True;
};

#endif
