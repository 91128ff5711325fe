#ifndef gce_MakerResult_HeaderFile
#define gce_MakerResult_HeaderFile

#include <StdFail_NotDone.hxx>
#include <gce_BuildStatus.hxx>

//! Result half shared by the value and object makers: the result T, default-built until the
//! construction succeeds, and the accessors that refuse to hand it out otherwise.
//! Status is the status base of the package (gce_Maker, GC_Maker or GCE2d_Maker).
template <class Status, class T>
class gce_MakerResult : public Status
{
public:
  //! The result; raises StdFail_NotDone when the construction failed.
  const T& Value() const
  {
    if (!this->IsDone())
      StdFail_NotDone::Raise("");
    return TheResult;
  }

  //! Same as Value.
  const T& Operator() const { return Value(); }

  //! A copy of the result; raises like Value.
  operator T() const { return Value(); }

protected:
  gce_MakerResult() = default;

  //! Stores the result and marks the construction done.
  void SetResult(const T& theResult)
  {
    TheResult      = theResult;
    this->TheError = gce_Built;
  }

  T TheResult{};
};

#endif
