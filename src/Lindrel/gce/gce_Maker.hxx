#ifndef gce_Maker_HeaderFile
#define gce_Maker_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_BuildStatus.hxx>

//! Status base of the value makers. Every constructor of a derived maker writes the
//! status on every path before it returns.
class gce_Maker
{
public:
  DEFINE_STANDARD_ALLOC

  //! True exactly when the construction succeeded.
  bool IsDone() const { return TheError == gce_Built; }

  gce_BuildStatus Status() const { return TheError; }

protected:
  gce_Maker() = default;

  gce_BuildStatus TheError = gce_Built;
};

#endif
