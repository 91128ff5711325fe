// An Adaptor3d_SurfaceOfLinearExtrusion shared by handle.
#ifndef Adaptor3d_HSurfaceOfLinearExtrusion_HeaderFile
#define Adaptor3d_HSurfaceOfLinearExtrusion_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Adaptor3d_SurfaceOfLinearExtrusion.hxx>

DEFINE_STANDARD_HANDLE(Adaptor3d_HSurfaceOfLinearExtrusion, Adaptor3d_HSurface)

class Adaptor3d_HSurfaceOfLinearExtrusion : public Adaptor3d_HSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Adaptor3d_HSurfaceOfLinearExtrusion() {}
  explicit Adaptor3d_HSurfaceOfLinearExtrusion(const Adaptor3d_SurfaceOfLinearExtrusion& theS) : mySurface(theS) {}

  // Assigns into the held adaptor, so everyone who shares this object by handle sees the new
  // surface from then on.
  void Set(const Adaptor3d_SurfaceOfLinearExtrusion& theS) { mySurface = theS; }

  const Adaptor3d_Surface&       Surface() const override { return mySurface; }
  // Gives write access to the member itself. The reference must not outlive this object, and
  // changes made through it show in all the forwarded calls.
  Adaptor3d_SurfaceOfLinearExtrusion& ChangeSurface() { return mySurface; }

  DEFINE_STANDARD_RTTI(Adaptor3d_HSurfaceOfLinearExtrusion)

private:
  Adaptor3d_SurfaceOfLinearExtrusion mySurface;
};

#endif
