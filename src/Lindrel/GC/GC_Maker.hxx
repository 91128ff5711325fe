#ifndef GC_Maker_HeaderFile
#define GC_Maker_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_BuildStatus.hxx>

//! Status base of the 3D object makers; same codes as the value makers.
class GC_Maker
{
public:
  DEFINE_STANDARD_ALLOC

  //! True exactly when the construction succeeded.
  bool IsDone() const { return TheError == gce_Built; }

  gce_BuildStatus Status() const { return TheError; }

protected:
  GC_Maker() = default;

  gce_BuildStatus TheError = gce_Built;
};

#endif
