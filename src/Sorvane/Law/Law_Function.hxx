// A law: a scalar function of one parameter over a bounded range.
//
// It is evaluated with its first and second derivatives, cut into intervals
// of a given continuity and trimmed to a smaller range.  Trim never changes
// the law it is called on and returns a new law.  The evaluations are not
// const because the composite law updates a cached choice while it
// evaluates.
#ifndef Law_Function_HeaderFile
#define Law_Function_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>

DEFINE_STANDARD_HANDLE(Law_Function, MMgt_TShared)

class Law_Function : public MMgt_TShared
{
public:
  //! The continuity of the law over its whole range.
  virtual GeomAbs_Shape Continuity() = 0;

  //! Number of consecutive sub-intervals of the range on each of which the
  //! law is at least S (at least 1).
  virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const = 0;

  //! The NbIntervals(S) + 1 increasing bounds of those sub-intervals; the
  //! caller sizes T.
  virtual void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const = 0;

  virtual Standard_Real Value(const Standard_Real X) = 0;
  virtual void          D1(const Standard_Real X, Standard_Real& F, Standard_Real& D) = 0;
  virtual void          D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2) = 0;

  //! A new law equal to this one on [PFirst, PLast], with that range.
  virtual Handle(Law_Function) Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                    const Standard_Real Tol) = 0;

  //! The first and last parameter of the range.
  virtual void Bounds(Standard_Real& PFirst, Standard_Real& PLast) = 0;

  DEFINE_STANDARD_RTTI(Law_Function)
};

#endif
