// An Adaptor3d_SurfaceOfRevolution shared by handle.
#ifndef Adaptor3d_HSurfaceOfRevolution_HeaderFile
#define Adaptor3d_HSurfaceOfRevolution_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_SurfaceOfRevolution.hxx>

DEFINE_STANDARD_HANDLE(Adaptor3d_HSurfaceOfRevolution, Adaptor3d_HSurface)

class Adaptor3d_HSurfaceOfRevolution : public Adaptor3d_HSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Adaptor3d_HSurfaceOfRevolution() {}
  explicit Adaptor3d_HSurfaceOfRevolution(const Adaptor3d_SurfaceOfRevolution& theS) : mySurface(theS) {}

  // The object keeps its identity while its adaptor is replaced, so existing handles to it need no
  // update.
  void Set(const Adaptor3d_SurfaceOfRevolution& theS) { mySurface = theS; }

  const Adaptor3d_Surface&       Surface() const override { return mySurface; }
  // After the default constructor, the adaptor can be filled in place through this reference
  // instead of with Set; the reference lasts as long as this object.
  Adaptor3d_SurfaceOfRevolution& ChangeSurface() { return mySurface; }

  DEFINE_STANDARD_RTTI(Adaptor3d_HSurfaceOfRevolution)

private:
  Adaptor3d_SurfaceOfRevolution mySurface;
};

#endif
