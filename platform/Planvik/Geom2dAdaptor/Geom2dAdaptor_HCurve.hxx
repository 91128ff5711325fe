// A Geom2dAdaptor_Curve shared by handle.
#ifndef Geom2dAdaptor_HCurve_HeaderFile
#define Geom2dAdaptor_HCurve_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>

DEFINE_STANDARD_HANDLE(Geom2dAdaptor_HCurve, Adaptor2d_HCurve2d)

class Geom2dAdaptor_HCurve : public Adaptor2d_HCurve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dAdaptor_HCurve() {}
  // The adaptor is copied into myCurve, so loading another curve into theC later does not affect
  // this object.
  explicit Geom2dAdaptor_HCurve(const Geom2dAdaptor_Curve& theC) : myCurve(theC) {}
  // Over the whole range of theC.
  explicit Geom2dAdaptor_HCurve(const Handle(Geom2d_Curve)& theC) : myCurve(theC) {}
  Geom2dAdaptor_HCurve(const Handle(Geom2d_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
      : myCurve(theC, U1, U2)
  {
  }

  // Replaces the held adaptor by assignment; references obtained earlier from Curve2d stay valid
  // and show the new curve.
  void Set(const Geom2dAdaptor_Curve& theC) { myCurve = theC; }

  const Adaptor2d_Curve2d& Curve2d() const override { return myCurve; }
  // A change made through this reference is seen by every holder of the handle.
  Geom2dAdaptor_Curve&     ChangeCurve2d() { return myCurve; }

  DEFINE_STANDARD_RTTI(Geom2dAdaptor_HCurve)

private:
  Geom2dAdaptor_Curve myCurve;
};

#endif
