#ifndef GC_TrimmedArc_HeaderFile
#define GC_TrimmedArc_HeaderFile

#include <ElCLib.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Handle.hxx>
#include <gce_MakerResult.hxx>

//! Result half of the arc and segment makers of both the 3D and the 2D package: a trimmed
//! curve (Trimmed: Geom_TrimmedCurve or Geom2d_TrimmedCurve) on an unbounded basis of type
//! Basis (a circle, conic or line) built from the matching gp_ value. Status is the status
//! base of the package (GC_Maker or GCE2d_Maker).
//!
//! The parameter of a point on the basis is the one ElCLib gives for it on the gp_ value,
//! that is the parameter of its projection; the trimmed curve is always built with the
//! periodic adjustment.
template <class Status, class Trimmed, class Basis>
class GC_TrimmedArc : public gce_MakerResult<Status, Standard_Handle<Trimmed>>
{
public:
  DEFINE_STANDARD_ALLOC

protected:
  GC_TrimmedArc() = default;

  //! Trims an existing basis between theU1 and theU2 and marks the construction done.
  void TrimBasis(const Standard_Handle<Basis>& theBasis, const Standard_Real theU1, const Standard_Real theU2,
                 const Standard_Boolean theSense)
  {
    this->SetResult(new Trimmed(theBasis, theU1, theU2, theSense, Standard_True));
  }

  //! The basis built from theValue, trimmed between theU1 and theU2.
  template <class Value>
  void Trim(const Value& theValue, const Standard_Real theU1, const Standard_Real theU2,
            const Standard_Boolean theSense)
  {
    TrimBasis(new Basis(theValue), theU1, theU2, theSense);
  }

  //! From the parameter of theP on theValue to theU2.
  template <class Value, class Point>
  void TrimFrom(const Value& theValue, const Point& theP, const Standard_Real theU2, const Standard_Boolean theSense)
  {
    Trim(theValue, ElCLib::Parameter(theValue, theP), theU2, theSense);
  }

  //! From the parameter of theP1 on theValue to that of theP2.
  template <class Value, class Point>
  void TrimBetween(const Value& theValue, const Point& theP1, const Point& theP2, const Standard_Boolean theSense)
  {
    Trim(theValue, ElCLib::Parameter(theValue, theP1), ElCLib::Parameter(theValue, theP2), theSense);
  }
};

#endif
