// The straight line through two (parameter, value) pairs.
//
// The value is not clamped to the range: any parameter lies on the line.  A
// law whose two parameters are equal is the constant ValueAtFirst with a
// zero derivative.
#ifndef Law_Linear_HeaderFile
#define Law_Linear_HeaderFile

#include <Law_Function.hxx>

DEFINE_STANDARD_HANDLE(Law_Linear, Law_Function)

class Law_Linear : public Law_Function
{
public:
  //! The law 0 on [0, 0] until Set is called.
  Law_Linear() noexcept : myValueAtFirst(0.0), myValueAtLast(0.0), myFirst(0.0), myLast(0.0) {}

  void Set(const Standard_Real First, const Standard_Real ValueAtFirst, const Standard_Real Last,
           const Standard_Real ValueAtLast) noexcept
  {
    myFirst        = First;
    myValueAtFirst = ValueAtFirst;
    myLast         = Last;
    myValueAtLast  = ValueAtLast;
  }

  Standard_EXPORT GeomAbs_Shape    Continuity() override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Real    Value(const Standard_Real X) override;
  Standard_EXPORT void             D1(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;
  Standard_EXPORT void D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2) override;
  //! Tol is not used; the range is taken as given.
  Standard_EXPORT Handle(Law_Function) Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                            const Standard_Real Tol) override;
  Standard_EXPORT void Bounds(Standard_Real& PFirst, Standard_Real& PLast) override;

  DEFINE_STANDARD_RTTI(Law_Linear)

private:
  Standard_Real valueAt(const Standard_Real X) const noexcept;
  Standard_Real slope() const noexcept;

  Standard_Real myValueAtFirst;
  Standard_Real myValueAtLast;
  Standard_Real myFirst;
  Standard_Real myLast;
};

#endif
