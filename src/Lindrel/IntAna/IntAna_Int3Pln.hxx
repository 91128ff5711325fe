// The common point of three planes.  Always done after a computation; the
// result is empty when the three normals do not span space (two planes
// parallel, or the three through one line).
#ifndef IntAna_Int3Pln_HeaderFile
#define IntAna_Int3Pln_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

class gp_Pln;

class IntAna_Int3Pln
{
public:
  DEFINE_STANDARD_ALLOC

  // Not done.
  IntAna_Int3Pln() noexcept : done(Standard_False), empt(Standard_True) {}

  Standard_EXPORT IntAna_Int3Pln(const gp_Pln& P1, const gp_Pln& P2, const gp_Pln& P3);

  Standard_EXPORT void Perform(const gp_Pln& P1, const gp_Pln& P2, const gp_Pln& P3);

  Standard_Boolean IsDone() const noexcept { return done; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Boolean IsEmpty() const;

  // StdFail_NotDone when not done, Standard_DomainError when empty.
  Standard_EXPORT const gp_Pnt& Point() const;

private:
  Standard_Boolean done;
  Standard_Boolean empt;
  gp_Pnt           pnt;
};

#endif
