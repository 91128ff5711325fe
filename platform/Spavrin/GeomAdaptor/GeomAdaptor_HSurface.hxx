// A GeomAdaptor_Surface shared by handle.
#ifndef GeomAdaptor_HSurface_HeaderFile
#define GeomAdaptor_HSurface_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <GeomAdaptor_Surface.hxx>

// Keeps a GeomAdaptor_Surface by value in a handle-managed object, so that it can travel as an
// Adaptor3d_HSurface. Construction and Set copy an adaptor in, while Surface and ChangeSurface
// return references to the member, which must not outlive this object.
DEFINE_STANDARD_HANDLE(GeomAdaptor_HSurface, Adaptor3d_HSurface)

class GeomAdaptor_HSurface : public Adaptor3d_HSurface
{
public:
  DEFINE_STANDARD_ALLOC

  GeomAdaptor_HSurface() {}
  explicit GeomAdaptor_HSurface(const GeomAdaptor_Surface& theS) : mySurface(theS) {}
  // Over the natural bounds of theS, with zero tolerances.
  explicit GeomAdaptor_HSurface(const Handle(Geom_Surface)& theS) : mySurface(theS) {}
  // U1 > U2 or V1 > V2 raises Standard_ConstructionError, from the Load that the adaptor's
  // constructor calls.
  GeomAdaptor_HSurface(const Handle(Geom_Surface)& theS, const Standard_Real U1, const Standard_Real U2,
                       const Standard_Real V1, const Standard_Real V2, const Standard_Real TolU = 0.0,
                       const Standard_Real TolV = 0.0)
      : mySurface(theS, U1, U2, V1, V2, TolU, TolV)
  {
  }

  void Set(const GeomAdaptor_Surface& theS) { mySurface = theS; }

  const Adaptor3d_Surface& Surface() const override { return mySurface; }
  GeomAdaptor_Surface&     ChangeSurface() { return mySurface; }

  DEFINE_STANDARD_RTTI(GeomAdaptor_HSurface)

private:
  GeomAdaptor_Surface mySurface;
};

#endif
