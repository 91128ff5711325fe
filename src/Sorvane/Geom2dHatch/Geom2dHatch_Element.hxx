// A boundary curve of a hatched domain and its orientation: forward or
// reversed, it bounds the domain running with or against its curve;
// internal, it lies inside the domain; external, outside it.
#ifndef Geom2dHatch_Element_HeaderFile
#define Geom2dHatch_Element_HeaderFile

#include <Geom2dAdaptor_Curve.hxx>
#include <TopAbs_Orientation.hxx>

class Geom2dHatch_Element
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dHatch_Element() = default;
  Geom2dHatch_Element(const Geom2dHatch_Element&)            = default;
  Geom2dHatch_Element& operator=(const Geom2dHatch_Element&) = default;

  Geom2dHatch_Element(const Geom2dAdaptor_Curve& Curve, const TopAbs_Orientation Orientation = TopAbs_FORWARD)
      : myCurve(Curve), myOrientation(Orientation)
  {
  }

  const Geom2dAdaptor_Curve& Curve() const noexcept { return myCurve; }
  Geom2dAdaptor_Curve&       ChangeCurve() noexcept { return myCurve; }

  void               Orientation(const TopAbs_Orientation Orientation) noexcept { myOrientation = Orientation; }
  TopAbs_Orientation Orientation() const noexcept { return myOrientation; }

private:
  Geom2dAdaptor_Curve myCurve;
  TopAbs_Orientation  myOrientation = TopAbs_FORWARD;
};

#endif
