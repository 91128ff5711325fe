// A constant value over a range.
#ifndef Law_Constant_HeaderFile
#define Law_Constant_HeaderFile

#include <Law_Function.hxx>

DEFINE_STANDARD_HANDLE(Law_Constant, Law_Function)

class Law_Constant : public Law_Function
{
public:
  //! The law 0 on [0, 0] until Set is called.
  Law_Constant() noexcept : myValue(0.0), myFirst(0.0), myLast(0.0) {}

  // Replaces value and range together. The order of First and Last is not checked, so the caller
  // must pass First <= Last for Intervals to give increasing bounds.
  void Set(const Standard_Real Value, const Standard_Real First, const Standard_Real Last) noexcept
  {
    myValue = Value;
    myFirst = First;
    myLast  = Last;
  }

  Standard_EXPORT GeomAbs_Shape    Continuity() override;
  // One interval whatever S is, since a constant is smooth to any order.
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Real    Value(const Standard_Real X) override;
  Standard_EXPORT void             D1(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;
  // X is ignored here as in Value and D1, so a parameter outside the range gives the same result.
  Standard_EXPORT void D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2) override;
  //! Tol is not used; the range is taken as given.
  Standard_EXPORT Handle(Law_Function) Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                            const Standard_Real Tol) override;
  Standard_EXPORT void Bounds(Standard_Real& PFirst, Standard_Real& PLast) override;

  DEFINE_STANDARD_RTTI(Law_Constant)

private:
  // Set after construction only through Set, also for the law that Trim creates.
  Standard_Real myValue;
  Standard_Real myFirst;
  Standard_Real myLast;
};

#endif
