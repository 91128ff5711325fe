// Laws placed end to end along the parameter axis, optionally periodic.
//
// The callers keep the laws in increasing parameter order, each starting
// where the previous one ends.  Evaluating chooses the law whose range holds
// the parameter; at a junction the parametric tolerance moves the test
// towards the middle of the trim range, so the law on that side wins.  The
// law chosen last is tried first by the next evaluation, so one composite is
// not evaluated from two threads at once.
//
// The range of the composite runs from the first bound of its first law to
// the last bound of its last law; it follows the list when the laws at its
// ends change.
#ifndef Law_Composite_HeaderFile
#define Law_Composite_HeaderFile

#include <Law_Laws.hxx>

DEFINE_STANDARD_HANDLE(Law_Composite, Law_Function)

class Law_Composite : public Law_Function
{
public:
  Standard_EXPORT Law_Composite();

  //! An empty composite whose junction choice uses the trim range
  //! [First, Last] and the tolerance Tol.
  Standard_EXPORT Law_Composite(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol);

  //! Raises Standard_NotImplemented.
  Standard_EXPORT GeomAbs_Shape    Continuity() override;
  Standard_EXPORT Standard_Integer NbIntervals(const GeomAbs_Shape S) const override;
  Standard_EXPORT void             Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const override;
  Standard_EXPORT Standard_Real    Value(const Standard_Real X) override;
  Standard_EXPORT void             D1(const Standard_Real X, Standard_Real& F, Standard_Real& D) override;
  Standard_EXPORT void D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2) override;

  //! A non-periodic composite on the same laws (not trimmed); PFirst and
  //! PLast only orient its junction choice.
  Standard_EXPORT Handle(Law_Function) Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                            const Standard_Real Tol) override;

  //! The range of the laws; (-1e100, 1e100) while the list is empty.
  Standard_EXPORT void Bounds(Standard_Real& PFirst, Standard_Real& PLast) override;

  //! Chooses the law for W and gives the composite's handle to it.
  Standard_EXPORT Handle(Law_Function)& ChangeElementaryLaw(const Standard_Real W);

  Law_Laws& ChangeLaws() noexcept { return myLaws; }

  Standard_Boolean IsPeriodic() const noexcept { return myPeriodic; }
  void             SetPeriodic() noexcept { myPeriodic = Standard_True; }

  DEFINE_STANDARD_RTTI(Law_Composite)

private:
  //! Takes first and last from the laws at the ends of the list when they
  //! are not the ones the range was taken from.
  void updateBounds();
  //! Makes the law for W current; W becomes the parameter to evaluate it at.
  void prepare(Standard_Real& W);

  Standard_Real        myFirst;
  Standard_Real        myLast;
  Handle(Law_Function) myCurLaw;
  Law_Laws             myLaws;
  Standard_Boolean     myPeriodic;
  Standard_Real        myTFirst;
  Standard_Real        myTLast;
  Standard_Real        myPTol;
  Handle(Law_Function) myFirstLaw;
  Handle(Law_Function) myLastLaw;
};

#endif
