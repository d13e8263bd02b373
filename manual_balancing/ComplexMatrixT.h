#pragma once

#include <cstdint>

namespace manual_balancing {

// A small fixed-size matrix of complex numbers, stored column by column: element (r, c) is entry r + Rows * c.
template<typename T, int Rows, int Columns>
class ComplexMatrixT
{
public:
    ComplexMatrixT() = default;
    ComplexMatrixT(const ComplexMatrixT&) = default;
    ComplexMatrixT& operator=(const ComplexMatrixT&) = default;
    virtual ~ComplexMatrixT() = default;

    static constexpr int entryCount = Rows * Columns;

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }

    const T& entry(int index) const { return m_elements[index]; }
    void setEntry(int index, const T& value) { m_elements[index] = value; }
    const T& element(int row, int column) const { return m_elements[row + Rows * column]; }
    void setElement(int row, int column, const T& value) { m_elements[row + Rows * column] = value; }

    // Copies the elements of every row and column index this matrix has; its size stays.
    void assign(const ComplexMatrixT& other)
    {
        for (uint16_t row = 0; row < m_rows && row < Rows; ++row) {
            for (uint16_t column = 0; column < m_columns && column < Columns; ++column)
                m_elements[row + Rows * column] = other.m_elements[row + Rows * column];
        }
    }

    // Exact comparison of every real and imaginary part.
    bool operator==(const ComplexMatrixT& other) const
    {
        if (m_rows != other.m_rows || m_columns != other.m_columns)
            return false;
        for (int i = 0; i < entryCount; ++i) {
            if (m_elements[i].real() != other.m_elements[i].real() || m_elements[i].imag() != other.m_elements[i].imag())
                return false;
        }
        return true;
    }
    bool operator!=(const ComplexMatrixT& other) const { return !(*this == other); }

private:
    T m_elements[Rows * Columns] = {};
    int32_t m_rows = Rows;
    int32_t m_columns = Columns;
};

} // namespace manual_balancing
