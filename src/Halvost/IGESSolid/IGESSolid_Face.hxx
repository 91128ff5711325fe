// Face (type 510, form 1): an underlying surface entity (of any kind)
// bounded by loops; when the outer-loop flag is set, loop 1 is the outer
// boundary.
#ifndef IGESSolid_Face_HeaderFile
#define IGESSolid_Face_HeaderFile

#include <IGESSolid_HArray1OfLoop.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_Face, IGESData_IGESEntity)

class IGESSolid_Face : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_Face();

  // Stores the three (the loops shared, not copied); sets type 510, form 1.
  // A null loop array makes a face without loops; one that does not start
  // at 1 raises Standard_DimensionMismatch "IGESSolid_Face : Init", the
  // entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESData_IGESEntity)&     theSurface,
                            const Standard_Boolean                 theOuterLoopFlag,
                            const Handle(IGESSolid_HArray1OfLoop)& theLoops);

  const Handle(IGESData_IGESEntity)& Surface() const noexcept { return mySurface; }
  Standard_Boolean                   HasOuterLoop() const noexcept { return myHasOuterLoop; }
  // 0 without loops.
  Standard_Integer NbLoops() const noexcept { return myLoops.IsNull() ? 0 : myLoops->Length(); }
  // Loop theIndex (1 to NbLoops, else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESSolid_Loop) Loop(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESSolid_Face)

private:
  Handle(IGESData_IGESEntity)     mySurface;
  Standard_Boolean                myHasOuterLoop;
  Handle(IGESSolid_HArray1OfLoop) myLoops;
};

#endif
