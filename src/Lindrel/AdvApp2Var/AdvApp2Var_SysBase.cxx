/*
 * Grants scratch zones from the heap, records them in a table owned by the object and takes them
 * back, next to static helpers that copy and fill arrays. A request records an aligned address and
 * hands out its offset from the anchor; ZoneAddress turns the pair back into the address, and the
 * release finds the same record to free the block. The message settings, unlike the table, are
 * shared by the whole process.
 */
#include <AdvApp2Var_SysBase.hxx>

#include <Standard.hxx>

#include <cassert>
#include <cstring>

namespace
{
// The three process-wide message settings of macinit_.
int THE_MESSAGE_SETTINGS[3] = {6, 0, 5};

// Number of significant decimal digits of a double.
const int THE_DOUBLE_DIGITS = 17;
} // namespace

AdvApp2Var_SysBase::AdvApp2Var_SysBase()
{
  mainial_();
}

AdvApp2Var_SysBase::~AdvApp2Var_SysBase()
{
  // The check vanishes when NDEBUG is defined and no block is freed here, so callers must release
  // every zone first.
  assert(mcrgene_.ncore == 0);
}

int AdvApp2Var_SysBase::mainial_()
{
  // Only the count is reset: blocks still recorded are forgotten, not freed, so nothing may be
  // outstanding at this call.
  mcrgene_.ncore = 0;
  return 0;
}

int AdvApp2Var_SysBase::mcrrqst_(int* unit, int* count, void* anchor, Offset* off, int* code)
{
  *code = 0;
  // Each refusal returns before the table or the offset is touched, so the caller must test the
  // code before using the offset.
  if (mcrgene_.ncore >= THE_TABLE_SIZE)
  {
    *code = 1;
    return 0;
  }
  const int aUnit = *unit;
  if (aUnit != 1 && aUnit != 2 && aUnit != 4 && aUnit != 8)
  {
    *code = 2;
    return 0;
  }
  // A negative count must stop here, as the conversion to size_t below would make it huge. A count
  // of 0 passes and still takes a record that needs a release.
  if (*count < 0)
  {
    *code = 3;
    return 0;
  }
  const std::uintptr_t anAnchor = reinterpret_cast<std::uintptr_t>(anchor);
  const std::size_t    aBytes   = static_cast<std::size_t>(aUnit) * static_cast<std::size_t>(*count);
  const std::size_t    aShift   = static_cast<std::size_t>(anAnchor % static_cast<std::uintptr_t>(aUnit));
  const std::size_t    aZone    = (aBytes + aShift + 7) / 8 * 8;
  // The 24 extra bytes leave up to 16 before the shifted zone and at least 8 after it. For unit 8,
  // count 3 and an anchor at 2004, the shift is 4 and 56 bytes are taken; a block at 1000 gives
  // start 1008, zone 1020 and offset (1020 - 2004) / 8 = -123.
  void*                aBlock   = Standard::Allocate(aZone + 24);
  if (aBlock == nullptr)
  {
    *code = 3;
    return 0;
  }
  // The zone starts 8 bytes after the first multiple of 8 above the block, and
  // has the anchor's misalignment so that the offset is a whole number of
  // elements.
  const std::uintptr_t aBlockAddress = reinterpret_cast<std::uintptr_t>(aBlock);
  const std::uintptr_t aStart        = aBlockAddress + 8 - aBlockAddress % 8;
  const std::uintptr_t aZoneAddress  = aStart + 8 + aShift;

  Record& aRecord = mcrgene_.records[mcrgene_.ncore];
  aRecord.unit    = static_cast<std::uint8_t>(aUnit);
  aRecord.count   = *count;
  aRecord.anchor  = anAnchor;
  // Unsigned difference read as signed: exact for any two addresses.
  aRecord.offset = static_cast<Offset>(aZoneAddress - anAnchor) / aUnit;
  aRecord.block  = aBlock;
  aRecord.zone   = reinterpret_cast<void*>(aZoneAddress);
  ++mcrgene_.ncore;
  *off = aRecord.offset;
  return 0;
}

int AdvApp2Var_SysBase::mcrdelt_(int* unit, int* count, void* anchor, Offset* off, int* code)
{
  *code                         = 0;
  const std::uintptr_t anAnchor = reinterpret_cast<std::uintptr_t>(anchor);
  int                  aFound   = -1;
  // At most one record matches all four values, because two live zones cannot share an address.
  // Starting from the newest finds zones released in reverse order at once.
  for (int i = mcrgene_.ncore - 1; i >= 0; --i)
  {
    const Record& aRecord = mcrgene_.records[i];
    if (aRecord.unit == *unit && aRecord.count == *count && aRecord.anchor == anAnchor && aRecord.offset == *off)
    {
      aFound = i;
      break;
    }
  }
  if (aFound < 0)
  {
    *code = 3;
    maermsg_("MCRDELT", code, 7);
    return 0;
  }
  Standard::Free(mcrgene_.records[aFound].block);
  // Closing the gap keeps the live records contiguous below ncore, where the next request writes
  // and both searches look.
  for (int i = aFound; i + 1 < mcrgene_.ncore; ++i)
  {
    mcrgene_.records[i] = mcrgene_.records[i + 1];
  }
  --mcrgene_.ncore;
  *off = THE_RELEASED_OFFSET;
  return 0;
}

Standard_Address AdvApp2Var_SysBase::ZoneAddress(const void* anchor, const Offset off) const
{
  const std::uintptr_t anAnchor = reinterpret_cast<std::uintptr_t>(anchor);
  for (int i = mcrgene_.ncore - 1; i >= 0; --i)
  {
    if (mcrgene_.records[i].anchor == anAnchor && mcrgene_.records[i].offset == off)
    {
      return mcrgene_.records[i].zone;
    }
  }
  return nullptr;
}

int AdvApp2Var_SysBase::macrai4_(int* count, int* capacity, int* anchor, Offset* off, int* code)
{
  // With capacity 10, a count of 10 stays in the caller's array and 11 makes a request.
  if (*count > *capacity)
  {
    int aUnit = 4;
    return mcrrqst_(&aUnit, count, anchor, off, code);
  }
  *code = 0;
  *off  = 0;
  return 0;
}

int AdvApp2Var_SysBase::macrar8_(int* count, int* capacity, double* anchor, Offset* off, int* code)
{
  if (*count > *capacity)
  {
    int aUnit = 8;
    return mcrrqst_(&aUnit, count, anchor, off, code);
  }
  *code = 0;
  *off  = 0;
  return 0;
}

int AdvApp2Var_SysBase::macrdi4_(int* count, int*, int* anchor, Offset* off, int* code)
{
  // The count must be the one given to macrai4_, since the release compares it with the record.
  if (*off != 0)
  {
    int aUnit = 4;
    return mcrdelt_(&aUnit, count, anchor, off, code);
  }
  *code = 0;
  return 0;
}

int AdvApp2Var_SysBase::macrdr8_(int* count, int*, double* anchor, Offset* off, int* code)
{
  if (*off != 0)
  {
    int aUnit = 8;
    return mcrdelt_(&aUnit, count, anchor, off, code);
  }
  *code = 0;
  return 0;
}

int AdvApp2Var_SysBase::mcrfill_(int* bytes, void* from, void* to)
{
  if (*bytes > 0)
  {
    std::memmove(to, from, static_cast<std::size_t>(*bytes));
  }
  return 0;
}

int AdvApp2Var_SysBase::msifill_(int* n, int* from, int* to)
{
  if (*n > 0)
  {
    // The size in bytes is an int, which limits n to 536870911 here and to 268435455 in msrfill_.
    int aBytes = *n * static_cast<int>(sizeof(int));
    mcrfill_(&aBytes, from, to);
  }
  return 0;
}

int AdvApp2Var_SysBase::msrfill_(int* n, double* from, double* to)
{
  if (*n > 0)
  {
    int aBytes = *n * static_cast<int>(sizeof(double));
    mcrfill_(&aBytes, from, to);
  }
  return 0;
}

void AdvApp2Var_SysBase::miraz_(int* bytes, void* area)
{
  if (*bytes > 0)
  {
    std::memset(area, 0, static_cast<std::size_t>(*bytes));
  }
}

void AdvApp2Var_SysBase::mvriraz_(int* n, void* area)
{
  double* aValues = static_cast<double*>(area);
  for (int i = 0; i < *n; ++i)
  {
    aValues[i] = 0.0;
  }
}

int AdvApp2Var_SysBase::maitbr8_(int* n, double* area, double* value)
{
  for (int i = 0; i < *n; ++i)
  {
    area[i] = *value;
  }
  return 0;
}

int AdvApp2Var_SysBase::maovsr8_(int* digits)
{
  *digits = THE_DOUBLE_DIGITS;
  return 0;
}

int AdvApp2Var_SysBase::macinit_(int* mode, int* value)
{
  if (*mode == 0)
  {
    THE_MESSAGE_SETTINGS[0] = 6;
    THE_MESSAGE_SETTINGS[1] = 0;
    THE_MESSAGE_SETTINGS[2] = 5;
  }
  else if (*mode >= 1 && *mode <= 3)
  {
    // Mode 2 with value 1 turns 6, 0, 5 into 6, 1, 5.
    THE_MESSAGE_SETTINGS[*mode - 1] = *value;
  }
  return 0;
}

void AdvApp2Var_SysBase::MessageSettings(int& first, int& second, int& third)
{
  first  = THE_MESSAGE_SETTINGS[0];
  second = THE_MESSAGE_SETTINGS[1];
  third  = THE_MESSAGE_SETTINGS[2];
}

int AdvApp2Var_SysBase::mnfndeb_()
{
  return 0;
}

int AdvApp2Var_SysBase::mgenmsg_(const char*, int)
{
  return 0;
}

int AdvApp2Var_SysBase::mgsomsg_(const char*, int)
{
  return 0;
}

int AdvApp2Var_SysBase::maermsg_(const char*, int*, int)
{
  return 0;
}

int AdvApp2Var_SysBase::mswrdbg_(const char*, int)
{
  (void)mnfndeb_();
  return 0;
}

int AdvApp2Var_SysBase::do__fio()
{
  return 0;
}

int AdvApp2Var_SysBase::do__lio()
{
  return 0;
}
