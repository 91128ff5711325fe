// A vertex of a restriction line seen by the line constructor: its
// parameter on the line and, on each surface, whether the line enters the
// domain there (TopAbs_FORWARD), leaves it (TopAbs_REVERSED) or gives no
// (or conflicting) information (TopAbs_INTERNAL).
#ifndef GeomInt_ParameterAndOrientation_HeaderFile
#define GeomInt_ParameterAndOrientation_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>
#include <TopAbs_Orientation.hxx>

class GeomInt_ParameterAndOrientation
{
public:
  DEFINE_STANDARD_ALLOC

  GeomInt_ParameterAndOrientation() noexcept = default;
  GeomInt_ParameterAndOrientation(const Standard_Real P, const TopAbs_Orientation Or1,
                                  const TopAbs_Orientation Or2) noexcept
      : myPrm(P), myOr1(Or1), myOr2(Or2)
  {
  }

  void SetOrientation1(const TopAbs_Orientation Or1) noexcept { myOr1 = Or1; }
  void SetOrientation2(const TopAbs_Orientation Or2) noexcept { myOr2 = Or2; }

  Standard_Real      Parameter() const noexcept { return myPrm; }
  TopAbs_Orientation Orientation1() const noexcept { return myOr1; }
  TopAbs_Orientation Orientation2() const noexcept { return myOr2; }

private:
  Standard_Real      myPrm = 0.0;
  TopAbs_Orientation myOr1 = TopAbs_FORWARD;
  TopAbs_Orientation myOr2 = TopAbs_FORWARD;
};

#endif
