#ifndef GCE2d_Maker_HeaderFile
#define GCE2d_Maker_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_BuildStatus.hxx>

//! Status base of the 2D object makers; same codes as the value makers.
class GCE2d_Maker
{
public:
  DEFINE_STANDARD_ALLOC

  //! True exactly when the construction succeeded.
  bool IsDone() const { return TheError == gce_Built; }

  gce_BuildStatus Status() const { return TheError; }

protected:
  GCE2d_Maker() = default;

  gce_BuildStatus TheError = gce_Built;
};

#endif
