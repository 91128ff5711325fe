// Field and accessors shared by the transformation makers of gce, GC and
// GCE2d.  T is what a maker keeps and hands out: a gp_Trsf or gp_Trsf2d
// value, or a handle to a Geom_Transformation or Geom2d_Transformation.
// The transformation starts as the identity (for a handle, a new object of
// its own); the constructors of a maker then set it through Target().  The
// makers keep no status and their accessors never raise.  A copy of a
// handle maker shares its object.
#ifndef gce_TransformMaker_HeaderFile
#define gce_TransformMaker_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>

template <class T>
class gce_TransformMaker
{
public:
  DEFINE_STANDARD_ALLOC

  //! The transformation.
  const T& Value() const noexcept { return myTrsf; }

  //! Same as Value.
  const T& Operator() const noexcept { return myTrsf; }

  //! A copy of the transformation (for a handle, a new handle to the same
  //! object, which so outlives the maker).
  operator T() { return myTrsf; }

protected:
  gce_TransformMaker() { allocate(myTrsf); }

  //! The transformation that the constructors set.
  auto& Target() noexcept { return target(myTrsf); }

private:
  template <class V>
  static void allocate(V&) noexcept
  {
  }
  template <class O>
  static void allocate(Standard_Handle<O>& theHandle)
  {
    theHandle = new O();
  }

  template <class V>
  static V& target(V& theValue) noexcept
  {
    return theValue;
  }
  template <class O>
  static O& target(Standard_Handle<O>& theHandle) noexcept
  {
    return *theHandle;
  }

  T myTrsf;
};

#endif
