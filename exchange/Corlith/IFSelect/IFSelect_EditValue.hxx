// The access mode of an editor's field, which decides what an edit form
// lets a user change (IFSelect_EditForm::Modify):
//   0 optional   may be changed or cleared;
//   1 editable   may be changed, not cleared;
//   2 protected  may be changed only when the change is enforced;
//   3 computed   never changed by a user;
//   4 read       shown only;
//   5 dynamic    derived: only the editor itself changes it (Touch).
#ifndef IFSelect_EditValue_HeaderFile
#define IFSelect_EditValue_HeaderFile

enum IFSelect_EditValue
{
  IFSelect_Optional      = 0,
  IFSelect_Editable      = 1,
  IFSelect_EditProtected = 2,
  IFSelect_EditComputed  = 3,
  IFSelect_EditRead      = 4,
  IFSelect_EditDynamic   = 5
};

#endif
