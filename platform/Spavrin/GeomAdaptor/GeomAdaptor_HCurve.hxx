// A GeomAdaptor_Curve shared by handle.
#ifndef GeomAdaptor_HCurve_HeaderFile
#define GeomAdaptor_HCurve_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAdaptor_Curve.hxx>

// Keeps a GeomAdaptor_Curve by value in a handle-managed object, so that it can travel as an
// Adaptor3d_HCurve. Construction and Set copy an adaptor in, while the accessors return references
// to the member, which must not outlive this object.
DEFINE_STANDARD_HANDLE(GeomAdaptor_HCurve, Adaptor3d_HCurve)

class GeomAdaptor_HCurve : public Adaptor3d_HCurve
{
public:
  DEFINE_STANDARD_ALLOC

  GeomAdaptor_HCurve() {}
  explicit GeomAdaptor_HCurve(const GeomAdaptor_Curve& theC) : myCurve(theC) {}
  // Over the whole range of theC.
  explicit GeomAdaptor_HCurve(const Handle(Geom_Curve)& theC) : myCurve(theC) {}
  GeomAdaptor_HCurve(const Handle(Geom_Curve)& theC, const Standard_Real U1, const Standard_Real U2)
      : myCurve(theC, U1, U2)
  {
  }

  void Set(const GeomAdaptor_Curve& theC) { myCurve = theC; }

  const Adaptor3d_Curve& Curve() const override { return myCurve; }
  Adaptor3d_Curve&       GetCurve() override { return myCurve; }
  // Gives the concrete type; changes made through it show to other holders of the handle.
  GeomAdaptor_Curve&     ChangeCurve() { return myCurve; }

  DEFINE_STANDARD_RTTI(GeomAdaptor_HCurve)

private:
  GeomAdaptor_Curve myCurve;
};

#endif
