// Run-time support of the numeric core of the two-variable approximation.
//
// The numeric routines work on flat arrays and pass every argument by
// address, with an integer error code last (0 success, positive failure,
// negative warning).  A routine that needs work storage keeps one
// AdvApp2Var_SysBase on its stack and asks it for scratch blocks:
// mcrrqst_ grants a zone of count elements of unit bytes (1, 2, 4 or 8) and
// answers an offset, in elements, from the caller's anchor; mcrdelt_ gives
// the zone back when called with the same unit, count, anchor and offset.
// At most 32 requests may be outstanding in one table, and every request
// must be released before the table is destroyed.
//
// The offset is the documented interface; the zone's address itself is kept
// in the table and given back by ZoneAddress, so that callers need not form
// pointers from a null anchor.
//
// The copy helpers accept overlapping areas; counts of 0 or less do nothing.
// The message and trace hooks have no visible effect.
#ifndef AdvApp2Var_SysBase_HeaderFile
#define AdvApp2Var_SysBase_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <cstdint>

class AdvApp2Var_SysBase
{
public:
  DEFINE_STANDARD_ALLOC

  //! Signed 64-bit offset of a granted zone, in elements from the anchor.
  typedef std::int64_t Offset;

  //! Offset written by mcrdelt_ after a release: it addresses nothing.
  static constexpr Offset THE_RELEASED_OFFSET = INT64_MAX;

  //! Number of records of the allocation table.
  static constexpr int THE_TABLE_SIZE = 32;

  Standard_EXPORT AdvApp2Var_SysBase();

  //! Checks (as an assertion) that every request was released.
  Standard_EXPORT ~AdvApp2Var_SysBase();

  AdvApp2Var_SysBase(const AdvApp2Var_SysBase&)            = delete;
  AdvApp2Var_SysBase& operator=(const AdvApp2Var_SysBase&) = delete;

  //! Empties the table.
  Standard_EXPORT int mainial_();

  //! Requests count elements of unit bytes.  Codes: 1 table full, 2 unit not
  //! 1, 2, 4 or 8, 3 no memory (also for a negative count).
  Standard_EXPORT int mcrrqst_(int* unit, int* count, void* anchor, Offset* off, int* code);

  //! Releases the zone of an earlier request with the same four values;
  //! code 3 when there is none.  On success *off becomes THE_RELEASED_OFFSET.
  Standard_EXPORT int mcrdelt_(int* unit, int* count, void* anchor, Offset* off, int* code);

  //! count integers: the caller's own array when count <= capacity
  //! (offset 0), otherwise a request of unit 4.
  Standard_EXPORT int macrai4_(int* count, int* capacity, int* anchor, Offset* off, int* code);
  //! The same for doubles (unit 8).
  Standard_EXPORT int macrar8_(int* count, int* capacity, double* anchor, Offset* off, int* code);
  //! Releases what macrai4_ requested; nothing when the offset is 0.
  Standard_EXPORT int macrdi4_(int* count, int* capacity, int* anchor, Offset* off, int* code);
  //! Releases what macrar8_ requested; nothing when the offset is 0.
  Standard_EXPORT int macrdr8_(int* count, int* capacity, double* anchor, Offset* off, int* code);

  //! Address of the outstanding zone granted with this offset and anchor,
  //! or null when there is none.
  Standard_EXPORT Standard_Address ZoneAddress(const void* anchor, const Offset off) const;

  //! Number of outstanding requests.
  int NbRequests() const { return mcrgene_.ncore; }

  //! Copies bytes from one area to another; the areas may overlap.
  Standard_EXPORT static int mcrfill_(int* bytes, void* from, void* to);
  Standard_EXPORT static int msifill_(int* n, int* from, int* to);
  Standard_EXPORT static int msrfill_(int* n, double* from, double* to);
  Standard_EXPORT static void miraz_(int* bytes, void* area);
  Standard_EXPORT static void mvriraz_(int* n, void* area);
  Standard_EXPORT static int maitbr8_(int* n, double* area, double* value);

  //! Number of significant decimal digits of a double (17).
  Standard_EXPORT static int maovsr8_(int* digits);

  //! Mode 0 sets the three message settings to 6, 0 and 5; modes 1 to 3 set
  //! one of them to value; other modes do nothing.
  Standard_EXPORT static int macinit_(int* mode, int* value);
  //! The three message settings (read by nothing in the system).
  Standard_EXPORT static void MessageSettings(int& first, int& second, int& third);

  //! Trace level: 0.
  Standard_EXPORT static int mnfndeb_();
  Standard_EXPORT static int mgenmsg_(const char* label, int length);
  Standard_EXPORT static int mgsomsg_(const char* label, int length);
  Standard_EXPORT static int maermsg_(const char* label, int* code, int length);
  Standard_EXPORT static int mswrdbg_(const char* text, int length);
  Standard_EXPORT static int do__fio();
  Standard_EXPORT static int do__lio();

private:
  struct Record
  {
    std::uint8_t unit;
    int          count;
    std::uintptr_t anchor;
    Offset       offset;
    void*        block;
    void*        zone;
  };

  struct Table
  {
    Record records[THE_TABLE_SIZE];
    int    ncore;
  };

  Table mcrgene_;
};

#endif
